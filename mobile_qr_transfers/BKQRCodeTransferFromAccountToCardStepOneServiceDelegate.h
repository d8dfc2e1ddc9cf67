#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKQRCodeTransferFromAccountToCardStepOneService;

// Told by "cq1" what came of the inquiry of a transfer from an account to a card. Both messages are optional:
// the defaults only record that they were heard.
class BKQRCodeTransferFromAccountToCardStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text) with the text to show.
    virtual void QRCodeTransferToAnotherAccountStepOneServiceSeccessWithString(
        BKQRCodeTransferFromAccountToCardStepOneService&, const std::string& text) {
        serviceHeard("QRCodeTransferToAnotherAccountStepOneServiceSeccessWithString", {text});
    }
    // The inquiry, read as the account-to-account one: the source's type letter and code digit, the 13 digits
    // that follow, the amount grouped, the owner and how the transfer is to be confirmed.
    virtual void
    QRCodeTransferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKQRCodeTransferFromAccountToCardStepOneService&, const std::string& accountCode,
        const std::string& accountCodeNo, const std::string& accountNo, const std::string& amount,
        const std::string& destinationAccountOwner, const std::string& tokenOrPin) {
        serviceHeard("QRCodeTransferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAc"
                     "countNoAndAmountAndDestinationAccountOwnerAndTokenOrPin",
                     {accountCode, accountCodeNo, accountNo, amount, destinationAccountOwner, tokenOrPin});
    }
};
