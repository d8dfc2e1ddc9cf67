#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKCardBillPaymentStepTwoService;

// Told by "pg2" what came of a bill payment: the receipt and a server's refusal reach the same message.
class BKCardBillPaymentStepTwoServiceDelegate : public virtual BKServiceDelegate {
public:
    // The receipt text, the server's message, or "ERR_BAD_FORMAT".
    virtual void cardBillPaymentStepTwoServiceSeccessWithString(BKCardBillPaymentStepTwoService&,
                                                                const std::string& text) {
        serviceHeard("cardBillPaymentStepTwoServiceSeccessWithString", {text});
    }
};
