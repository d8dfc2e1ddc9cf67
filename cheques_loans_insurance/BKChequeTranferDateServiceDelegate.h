#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKChequeTranferDateService;

// Told by "cht" (the cheque transmission request) what the server answered.
class BKChequeTranferDateServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server's text, whether it accepts or refuses the request, or the text of an HTTP error;
    // empty for a reply that carries only data fields.
    virtual void chequeTranferDateServiceSeccessWithString(BKChequeTranferDateService&,
                                                           const std::string& text) {
        serviceHeard("chequeTranferDateServiceSeccessWithString", {text});
    }
};
