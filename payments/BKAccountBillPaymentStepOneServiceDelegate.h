#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKAccountBillPaymentStepOneService;

// Told by "pg4" what came of a bill inquiry. A server text or a reply that does not fit reaches only the
// first message. A whole inquiry reaches both, the text first (the form shows it in an alert) and then
// the values the payment must send (the form opens the confirmation with them).
class BKAccountBillPaymentStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // The text to show: the inquiry's "bill.i" text, or the server's message, or "ERR_BAD_FORMAT".
    virtual void accountBillPaymentStepOneServiceSeccessWithString(BKAccountBillPaymentStepOneService&,
                                                                   const std::string& text) {
        serviceHeard("accountBillPaymentStepOneServiceSeccessWithString", {text});
    }
    // The bill type's key as sent (not its text), the amount as received, the account number the reply named
    // and the bill's two identifiers, all three unpacked.
    virtual void
    accountBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndAccountnumberAndBillidAndPaymentid(
        BKAccountBillPaymentStepOneService&, const std::string& billType, const std::string& amount,
        const std::string& accountNumber, const std::string& billID, const std::string& paymentID) {
        serviceHeard("accountBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndAccountnumberAndBillidAn"
                     "dPaymentid",
                     {billType, amount, accountNumber, billID, paymentID});
    }
};
