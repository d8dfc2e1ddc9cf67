/*
 * Fills the QR card-to-card order's hooks: eight fields out, and a receipt decoded with the
 * destination card and owner name set earlier. The report then sends either the error text or the
 * receipt to the delegate.
 */
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepTwoService.h"

#include "mobile_qr_transfers/BKQRCodeRequestFields.h"

std::vector<std::string> BKQRCodeTransferCardtoCardStepTwoService::requestFields() const {
    return {srcCardToken_, destCard_, amount_.digits(), pin2_,
            cvv2_,         date_,     mobileNo_,        orDash(settlementID_)};
}

BKDecoded<BKQRCodeCardReceipt> BKQRCodeTransferCardtoCardStepTwoService::decode(const BKReply& reply) const {
    return BKDecodeQRCodeCardReceipt(reply, destCard_, cardOwnerName_);
}

void BKQRCodeTransferCardtoCardStepTwoService::report(
    BKQRCodeTransferCardtoCardStepTwoServiceDelegate& delegate,
    const BKDecoded<BKQRCodeCardReceipt>& decoded) {
    if (!decoded) {
        delegate.QRCodeTransferCardToCardStepTwoServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& v = *decoded;
    // The source passed on is the token that was sent, not a value from the reply, and the decoded
    // text becomes the SMS content.
    delegate
        .QRCodeTransferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
            *this, srcCardToken_, destCard_, cardOwnerName_, v.amount, v.time, v.trace, v.text);
}
