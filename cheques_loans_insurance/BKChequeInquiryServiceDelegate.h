#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKChequeInquiryService;

// Told by "chk" (the inquiry about one cheque) what the server answered.
class BKChequeInquiryServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server's text, whether it accepts or refuses the request, or the text of an HTTP error;
    // empty for a reply that carries only data fields.
    virtual void chequeInquiryServiceSeccessWithString(BKChequeInquiryService&, const std::string& text) {
        serviceHeard("chequeInquiryServiceSeccessWithString", {text});
    }
};
