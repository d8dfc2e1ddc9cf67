#pragma once

#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep1ServiceDelegate.h"
#include "mobile_qr_transfers/BKSignedTransferCommand.h"

// "pl1": the inquiry of a multi-signatory transfer, the digital-signature inquiry under another word
// and without its choice of word. Fields and decoding: BKSignedTransferInquiryCommand.
class BKDigaranEmzaDigitalStep1Service final
    : public BKSignedTransferInquiryCommand<BKDigaranEmzaDigitalStep1Service,
                                            BKDigaranEmzaDigitalStep1ServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKDigaranEmzaDigitalStep1Service", "pl1");
    static constexpr auto kTextMessage =
        &BKDigaranEmzaDigitalStep1ServiceDelegate::digaranEmzaDigitalStep1ServiceSeccessWithString;
    static constexpr auto kInquiryMessage =
        &BKDigaranEmzaDigitalStep1ServiceDelegate::
            digaranEmzaDigitalStep1ServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin;

private:
    friend BKCommand;
    BKDigaranEmzaDigitalStep1Service() = default;
};
