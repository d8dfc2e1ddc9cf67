#pragma once

#include "core/BKAmount.h"
#include "core/BKServiceDelegate.h"

#include <string>

class BKPayaTransferStepOneBankService;

// Told by "tn6" what came of the inquiry. Every reply that reaches the command ends in exactly one of
// the two messages.
class BKPayaTransferStepOneBankServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or any other server message, "ERR_BAD_FORMAT" for a data reply that does
    // not fit, an HTTP failure text) with the text to show.
    virtual void payaTransferStepOneBankServiceSuccessWithString(BKPayaTransferStepOneBankService&,
                                                                 const std::string& text) {
        serviceHeard("payaTransferStepOneBankServiceSuccessWithString", {text});
    }
    // The inquiry as the server will book it: the 13-digit source account, the IBAN ("IR" and its
    // digits), the payment identifier as echoed, the amount, the owner ("-" when none), how the
    // transfer is to be confirmed ("" when the reply said nothing about it), whether the same transfer
    // was made before and, if so, its trace. The token types offered are on the command by now.
    virtual void
    payaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
        BKPayaTransferStepOneBankService&, const std::string& accountNo, const std::string& sheba,
        const std::string& paymentId, const BKAmount& amount, const std::string& destinationAccountOwner,
        const std::string& tokenOrPin, bool allowDuplicate, const std::string& trace) {
        serviceHeard("payaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAnd"
                     "DestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace",
                     {accountNo, sheba, paymentId, amount.digits(), destinationAccountOwner, tokenOrPin,
                      BKHeard(allowDuplicate), trace});
    }
};
