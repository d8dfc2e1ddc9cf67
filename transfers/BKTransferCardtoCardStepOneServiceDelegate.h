#pragma once

#include "core/BKAmount.h"
#include "core/BKServiceDelegate.h"

#include <string>

class BKTransferCardtoCardStepOneService;

// Told by "ct3" what came of the inquiry. Every reply that reaches the command ends in exactly one of
// the two messages.
class BKTransferCardtoCardStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or any other server message, "ERR_BAD_FORMAT" for a data reply that does
    // not fit, an HTTP failure text) with the text to show.
    virtual void transferCardToCardStepOneServiceSuccessWithString(BKTransferCardtoCardStepOneService&,
                                                                   const std::string& text) {
        serviceHeard("transferCardToCardStepOneServiceSuccessWithString", {text});
    }
    // The inquiry as the server will use it in the second step: the source card (the number the execution
    // must carry), the destination card, the amount, the owner's name, whether the
    // same transfer was made before and, if so, its trace number.
    virtual void
    transferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestinationAccountOwnerAndAllowDuplicateAndTrace(
        BKTransferCardtoCardStepOneService&, const std::string& srcCard, const std::string& destCard,
        const BKAmount& amount, const std::string& destinationAccountOwner, bool allowDuplicate,
        const std::string& trace) {
        serviceHeard(
            "transferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestination"
            "AccountOwnerAndAllowDuplicateAndTrace",
            {srcCard, destCard, amount.digits(), destinationAccountOwner, BKHeard(allowDuplicate), trace});
    }
};
