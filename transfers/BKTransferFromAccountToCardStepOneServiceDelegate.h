#pragma once

#include "core/BKAmount.h"
#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferFromAccountToCardStepOneService;

// Told by "ct1" what came of the inquiry. Every reply that reaches the command ends in exactly one of
// the two messages.
class BKTransferFromAccountToCardStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or any other server message, "ERR_BAD_FORMAT" for a data reply that does
    // not fit, an HTTP failure text) with the text to show.
    virtual void
    transferFromAccountToCardStepOneServiceSeccessWithString(BKTransferFromAccountToCardStepOneService&,
                                                             const std::string& text) {
        serviceHeard("transferFromAccountToCardStepOneServiceSeccessWithString", {text});
    }
    // The inquiry as the server understood it: the source account's type letter and code digit, its
    // 13-digit number, the 16-digit card, the amount digits, the card owner's name, how the transfer is
    // to be confirmed ("0", "1", another value, or "" when the reply said nothing about it), whether the
    // same transfer was made before and, if so, its trace number. The token types offered, when the
    // confirmation asks for a token, are on the command (`tokenArray`) by now.
    virtual void
    transferFromAccountToCardStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndPanAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
        BKTransferFromAccountToCardStepOneService&, const std::string& accountCode,
        const std::string& accountCodeNo, const std::string& accountNo, const std::string& pan,
        const BKAmount& amount, const std::string& destinationAccountOwner, const std::string& tokenOrPin,
        bool allowDuplicate, const std::string& trace) {
        serviceHeard("transferFromAccountToCardStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAnd"
                     "AccountNoAndPanAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAnd"
                     "Trace",
                     {accountCode, accountCodeNo, accountNo, pan, amount.digits(), destinationAccountOwner,
                      tokenOrPin, BKHeard(allowDuplicate), trace});
    }
};
