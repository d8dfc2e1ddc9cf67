#pragma once

#include "mobile_qr_transfers/BKQRCodeAccountInquiryCommand.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepOneServiceDelegate.h"

// "cq1": the inquiry of a transfer from an account to a card, started from a QR transfer request (see
// BKQRCodeTransferReplies.h for its reply). No screen sends it yet. The destination is the card's
// number. Fields and decoding: BKQRCodeAccountInquiryCommand.
class BKQRCodeTransferFromAccountToCardStepOneService final
    : public BKQRCodeAccountInquiryCommand<BKQRCodeTransferFromAccountToCardStepOneService,
                                           BKQRCodeTransferFromAccountToCardStepOneServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKQRCodeTransferFromAccountToCardStepOneService", "cq1");

private:
    friend BKCommand;
    BKQRCodeTransferFromAccountToCardStepOneService() = default;
};
