#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKFacilitiesPaymentStepTwoService;

// Told by "lon" what came of paying a loan held in another bank. Every reply that reaches the command
// ends in exactly one of the two messages.
class BKFacilitiesPaymentStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal such as a wrong password, "ERR_BAD_FORMAT" for a receipt that does not fit,
    // an HTTP failure text) with the text to show; the customer may try again.
    virtual void facilitiesPaymentStepTwoServiceSuccessWithString(BKFacilitiesPaymentStepTwoService&,
                                                                  const std::string& text) {
        serviceHeard("facilitiesPaymentStepTwoServiceSuccessWithString", {text});
    }
    // The loan was paid: the confirmation to show and the body offered for an SMS (the same words).
    virtual void facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent(
        BKFacilitiesPaymentStepTwoService&, const std::string& text, const std::string& smsContent) {
        serviceHeard("facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent",
                     {text, smsContent});
    }
};
