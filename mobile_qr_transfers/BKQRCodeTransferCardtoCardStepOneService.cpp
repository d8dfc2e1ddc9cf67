/*
 * Fills the "cq3" hooks: three fields out, a card inquiry decoded back, then one of two delegate
 * messages or none.
 */
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepOneService.h"

std::vector<std::string> BKQRCodeTransferCardtoCardStepOneService::requestFields() const {
    // Only the two cards and the bare amount digits; the mobile number is not sent.
    return {srcCardNumber_, destCardNumber_, amount_.digits()};
}

BKDecoded<BKQRCodeCardInquiry> BKQRCodeTransferCardtoCardStepOneService::decode(const BKReply& reply) const {
    return BKDecodeQRCodeCardInquiry(reply);
}

void BKQRCodeTransferCardtoCardStepOneService::report(
    BKQRCodeTransferCardtoCardStepOneServiceDelegate& delegate,
    const BKDecoded<BKQRCodeCardInquiry>& decoded) {
    if (!decoded) {
        delegate.QRCodeTransferCardToCardStepOneServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& v = *decoded;
    // A decoded reply not marked answered reaches neither delegate message, so the delegate hears
    // nothing.
    if (!v.answered) {
        return;
    }
    delegate
        .QRCodeTransferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestinationAccountOwner(
            *this, v.srcCard, v.destCard, v.amount, v.destinationAccountOwner);
}
