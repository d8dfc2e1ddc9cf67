#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKQRCodeTransferCardtoCardStepOneService;

// Told by "cq3" what came of the inquiry of a card-to-card transfer. Both messages are optional: the defaults
// only record that they were heard.
class BKQRCodeTransferCardtoCardStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, "ERR_BAD_FORMAT" for a data reply that does not
    // fit, an HTTP failure text) with the text to show.
    virtual void
    QRCodeTransferCardToCardStepOneServiceSuccessWithString(BKQRCodeTransferCardtoCardStepOneService&,
                                                            const std::string& text) {
        serviceHeard("QRCodeTransferCardToCardStepOneServiceSuccessWithString", {text});
    }
    // The inquiry: the source card as the bank names it, the destination card, the amount's bare digits and
    // the owner.
    virtual void
    QRCodeTransferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestinationAccountOwner(
        BKQRCodeTransferCardtoCardStepOneService&, const std::string& srcCard, const std::string& destCard,
        const std::string& amount, const std::string& destinationAccountOwner) {
        serviceHeard("QRCodeTransferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestinat"
                     "ionAccountOwner",
                     {srcCard, destCard, amount, destinationAccountOwner});
    }
};
