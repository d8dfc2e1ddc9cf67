#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKQRCodePayaTransferStepOneBankService;

// Told by "tq6" what came of the inquiry of a transfer from an account to an IBAN of another bank. Both
// messages are optional: the defaults only record that they were heard.
class BKQRCodePayaTransferStepOneBankServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text) with the text to show.
    virtual void
    QRCodePayaTransferStepOneBankServiceSuccessWithString(BKQRCodePayaTransferStepOneBankService&,
                                                          const std::string& text) {
        serviceHeard("QRCodePayaTransferStepOneBankServiceSuccessWithString", {text});
    }
    // The inquiry: the source account, the IBAN ("IR" and its digits), the payment identifier, the amount
    // grouped, the owner and how the transfer is to be confirmed.
    virtual void
    QRCodePayaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKQRCodePayaTransferStepOneBankService&, const std::string& accountNo, const std::string& sheba,
        const std::string& paymentId, const std::string& amount, const std::string& destinationAccountOwner,
        const std::string& tokenOrPin) {
        serviceHeard("QRCodePayaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAnd"
                     "DestinationAccountOwnerAndTokenOrPin",
                     {accountNo, sheba, paymentId, amount, destinationAccountOwner, tokenOrPin});
    }
};
