#pragma once

#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep1ServiceDelegate.h"
#include "mobile_qr_transfers/BKSignedTransferCommand.h"

#include <cstdint>
#include <string>

// "ps1": the inquiry of a digital-signature transfer. Made with type 1 it sends the word "tn6" with the
// same fields and reads the reply the same way; any type other than 0 and 1 names no word, which the
// request builder refuses. Fields and decoding: BKSignedTransferInquiryCommand.
class BKDigitalSignatureFundTransferStep1Service final
    : public BKSignedTransferInquiryCommand<BKDigitalSignatureFundTransferStep1Service,
                                            BKDigitalSignatureFundTransferStep1ServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKDigitalSignatureFundTransferStep1Service", "ps1");
    static constexpr auto kTextMessage = &BKDigitalSignatureFundTransferStep1ServiceDelegate::
                                             digitalSignatureFundTransferStep1SuccessWithString;
    static constexpr auto kInquiryMessage =
        &BKDigitalSignatureFundTransferStep1ServiceDelegate::
            digitalSignatureFundTransferStep1SuccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin;

    std::int32_t transferType() const { return transferType_; }

private:
    friend BKCommand;
    // initWithLoginType:
    explicit BKDigitalSignatureFundTransferStep1Service(std::int32_t transferType = 0)
        : transferType_(transferType) {
        setCommandName(transferType == 0 ? "ps1" : transferType == 1 ? "tn6" : "");
    }

    std::int32_t transferType_;
};
