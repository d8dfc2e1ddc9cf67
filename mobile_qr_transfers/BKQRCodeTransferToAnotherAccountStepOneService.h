#pragma once

#include "mobile_qr_transfers/BKQRCodeAccountInquiryCommand.h"
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepOneServiceDelegate.h"

// "tq1": the inquiry of a transfer to another account of the bank, started from a QR transfer request (see
// BKQRCodeTransferReplies.h for its reply). No screen sends it yet. Fields and decoding:
// BKQRCodeAccountInquiryCommand.
class BKQRCodeTransferToAnotherAccountStepOneService final
    : public BKQRCodeAccountInquiryCommand<BKQRCodeTransferToAnotherAccountStepOneService,
                                           BKQRCodeTransferToAnotherAccountStepOneServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKQRCodeTransferToAnotherAccountStepOneService", "tq1");

private:
    friend BKCommand;
    BKQRCodeTransferToAnotherAccountStepOneService() = default;
};
