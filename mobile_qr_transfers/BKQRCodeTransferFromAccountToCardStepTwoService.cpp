/*
 * Builds the "cq2" request, reads its reply with the shared account-receipt reader sized for a
 * card destination, and passes the receipt or the error text to the delegate.
 */
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepTwoService.h"

#include "core/BKCardNumber.h"
#include "mobile_qr_transfers/BKQRCodeRequestFields.h"

std::vector<std::string> BKQRCodeTransferFromAccountToCardStepTwoService::requestFields() const {
    // The fields go out in this order. The password or token comes first here, unlike "tq5", where
    // it comes fifth.
    return {password(accountPassword_, tokenPassword_),
            accountCode_,
            destinationAccountNumber_,
            destinationCardNumber_,
            amount_.digits(),
            orDash(depositID_),
            mobileNo_};
}

BKDecoded<BKQRCodeTransferReceipt>
BKQRCodeTransferFromAccountToCardStepTwoService::decode(const BKReply& reply) const {
    // BKCardNumber::kLength makes the reader take a 16-digit card after the 13-digit source, so
    // the amount starts at digit 41. "ct2.a" words the plain receipt and "ct2.a.bal" the receipt
    // with a balance.
    return BKDecodeQRCodeAccountTransferReceipt(reply, BKCardNumber::kLength, "ct2.a", "ct2.a.bal");
}

void BKQRCodeTransferFromAccountToCardStepTwoService::report(
    BKQRCodeTransferFromAccountToCardStepTwoServiceDelegate& delegate,
    const BKDecoded<BKQRCodeTransferReceipt>& decoded) {
    if (!decoded) {
        delegate.QRCodeTransferFromAccountToCardStepTwoServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& v = *decoded;
    // The owner's name comes from the command's own field, not from the reply.
    delegate
        .QRCodeTransferFromAccountToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
            *this, v.source, v.destination, cardOwnerName_, v.amount, v.time, v.trace, v.smsContent);
}
