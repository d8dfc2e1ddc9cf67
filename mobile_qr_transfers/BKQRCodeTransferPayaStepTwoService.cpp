/*
 * Builds the "tq5" request, reads its reply with the IBAN receipt reader and passes the receipt or
 * the error text to the delegate.
 */
#include "mobile_qr_transfers/BKQRCodeTransferPayaStepTwoService.h"

#include "mobile_qr_transfers/BKQRCodeRequestFields.h"

std::vector<std::string> BKQRCodeTransferPayaStepTwoService::requestFields() const {
    // The password goes fifth, after the payment identifier, which is sent as "-" when empty.
    return {accountCode_,
            shebaCode_,
            amount_.digits(),
            orDash(paymentID_),
            password(accountPassword_, tokenPassword_),
            mobileNo_};
}

BKDecoded<BKQRCodeTransferReceipt> BKQRCodeTransferPayaStepTwoService::decode(const BKReply& reply) const {
    return BKDecodeQRCodeIbanTransferReceipt(reply);
}

void BKQRCodeTransferPayaStepTwoService::report(BKQRCodeTransferPayaStepTwoServiceDelegate& delegate,
                                                const BKDecoded<BKQRCodeTransferReceipt>& decoded) {
    if (!decoded) {
        delegate.QRCodeTransferBetweenBankServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& v = *decoded;
    // The IBAN receipt sets no source or time. The source is therefore the command's account code,
    // and the time reaches the delegate empty.
    delegate
        .QRCodeTransferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
            *this, accountCode_, v.destination, ownerName_, v.amount, v.time, v.trace, v.smsContent);
}
