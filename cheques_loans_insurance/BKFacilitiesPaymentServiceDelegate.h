#pragma once

#include "core/BKAmount.h"
#include "core/BKServiceDelegate.h"

#include <string>

class BKFacilitiesPaymentStepOneService;

// Told by "ln1" what came of the inquiry about a loan held in another bank. Every reply that reaches the
// command ends in exactly one of the two messages.
class BKFacilitiesPaymentServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or any other server message, "ERR_BAD_FORMAT" for a data reply that does
    // not fit, an HTTP failure text) with the text to show.
    virtual void facilitiesPaymentStepOneServiceSuccessWithString(BKFacilitiesPaymentStepOneService&,
                                                                  const std::string& text) {
        serviceHeard("facilitiesPaymentStepOneServiceSuccessWithString", {text});
    }
    // The loan as the server will pay it: the paying account's code and its 13-digit number, the loan's
    // IBAN ("IR" and its digits), the payment identifier as echoed, the amount, the loan owner's
    // name and how the payment is to be confirmed ("1" a token, "0" the account password, "" when the
    // reply said nothing about it). In token mode the offered token types are on the command by now.
    virtual void
    facilitiesPaymentStepOneServiceSuccessWithAccountCodeAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKFacilitiesPaymentStepOneService&, const std::string& accountCode, const std::string& accountNo,
        const std::string& sheba, const std::string& paymentId, const BKAmount& amount,
        const std::string& destinationAccountOwner, const std::string& tokenOrPin) {
        serviceHeard(
            "facilitiesPaymentStepOneServiceSuccessWithAccountCodeAndAccountNoAndShebaAndPaymentIdAnd"
            "AmountAndDestinationAccountOwnerAndTokenOrPin",
            {accountCode, accountNo, sheba, paymentId, amount.grouped(), destinationAccountOwner,
             tokenOrPin});
    }
};
