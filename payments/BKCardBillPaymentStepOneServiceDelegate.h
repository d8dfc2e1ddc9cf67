#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKCardBillPaymentStepOneService;

// Told by "pg1" what came of a bill inquiry. A server text or a reply that does not fit reaches only the
// first message. A whole inquiry reaches both, the text first (the form shows it in an alert) and then
// the values the payment must send (the form opens the confirmation with them).
class BKCardBillPaymentStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // The text to show: the inquiry's "bill.i" text, or the server's message, or "ERR_BAD_FORMAT".
    virtual void cardBillPaymentStepOneServiceSeccessWithString(BKCardBillPaymentStepOneService&,
                                                                const std::string& text) {
        serviceHeard("cardBillPaymentStepOneServiceSeccessWithString", {text});
    }
    // The bill type's key as sent (not its text), the amount as received, the card number the reply named
    // and the bill's two identifiers, all three unpacked.
    virtual void cardBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndCardnumberAndBillidAndPaymentid(
        BKCardBillPaymentStepOneService&, const std::string& billType, const std::string& amount,
        const std::string& cardNumber, const std::string& billID, const std::string& paymentID) {
        serviceHeard(
            "cardBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndCardnumberAndBillidAndPaymentid",
            {billType, amount, cardNumber, billID, paymentID});
    }
};
