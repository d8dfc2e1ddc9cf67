#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKAccountBillPaymentStepTwoService;

// Told by "pg5" what came of a bill payment: the receipt and a server's refusal reach the same message.
class BKAccountBillPaymentStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // The receipt text, the server's message, or "ERR_BAD_FORMAT".
    virtual void accountBillPaymentStepTwoServiceSeccessWithString(BKAccountBillPaymentStepTwoService&,
                                                                   const std::string& text) {
        serviceHeard("accountBillPaymentStepTwoServiceSeccessWithString", {text});
    }
};
