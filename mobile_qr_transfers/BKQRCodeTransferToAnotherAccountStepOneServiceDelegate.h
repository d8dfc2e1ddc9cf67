#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKQRCodeTransferToAnotherAccountStepOneService;

// Told by "tq1" what came of the inquiry of a transfer to another account of the bank. Both messages are
// optional: the defaults only record that they were heard.
class BKQRCodeTransferToAnotherAccountStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text) with the text to show.
    virtual void QRCodeTransferToAnotherAccountStepOneServiceSeccessWithString(
        BKQRCodeTransferToAnotherAccountStepOneService&, const std::string& text) {
        serviceHeard("QRCodeTransferToAnotherAccountStepOneServiceSeccessWithString", {text});
    }
    // The inquiry: the source's type letter and code digit, the 13-digit number the reply names, the amount
    // grouped, the owner and how the transfer is to be confirmed.
    virtual void
    QRCodeTransferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKQRCodeTransferToAnotherAccountStepOneService&, const std::string& accountCode,
        const std::string& accountCodeNo, const std::string& accountNo, const std::string& amount,
        const std::string& destinationAccountOwner, const std::string& tokenOrPin) {
        serviceHeard("QRCodeTransferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAc"
                     "countNoAndAmountAndDestinationAccountOwnerAndTokenOrPin",
                     {accountCode, accountCodeNo, accountNo, amount, destinationAccountOwner, tokenOrPin});
    }
};
