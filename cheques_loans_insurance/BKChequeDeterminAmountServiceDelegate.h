#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKChequeDeterminAmountService;

// Told by "caa" (the registration of a cheque's amount) what the server answered.
class BKChequeDeterminAmountServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server's text, whether it accepts or refuses the request, or the text of an HTTP error;
    // empty for a reply that carries only data fields.
    virtual void chequeDeterminAmountServiceSeccessWithString(BKChequeDeterminAmountService&,
                                                              const std::string& text) {
        serviceHeard("chequeDeterminAmountServiceSeccessWithString", {text});
    }
};
