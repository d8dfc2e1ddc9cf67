#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKChequeMaturitySetDateService;

// Told by "chd" (the registration of a cheque's maturity date) what the server answered.
class BKChequeMaturitySetDateServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server's text, whether it accepts or refuses the request, or the text of an HTTP error;
    // empty for a reply that carries only data fields.
    virtual void chequeMaturitySetDateServiceSeccessWithString(BKChequeMaturitySetDateService&,
                                                               const std::string& text) {
        serviceHeard("chequeMaturitySetDateServiceSeccessWithString", {text});
    }
};
