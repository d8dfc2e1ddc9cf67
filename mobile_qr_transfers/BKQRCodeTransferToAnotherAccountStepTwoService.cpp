/*
 * Builds the "tq2" transfer execution. requestFields sets the order of the values the request
 * carries, decode turns the reply into a receipt through the shared account-transfer decoder, and
 * report hands the delegate either that receipt or the failure text.
 */
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepTwoService.h"

#include "core/BKAccountNumber.h"
#include "mobile_qr_transfers/BKQRCodeRequestFields.h"

// The order is the request's layout: the password picked from the account and token passwords, the
// account code, the destination, the amount as plain digits, the deposit identifier through
// orDash, and the mobile number last.
std::vector<std::string> BKQRCodeTransferToAnotherAccountStepTwoService::requestFields() const {
    return {password(accountPassword_, tokenPassword_),
            accountCode_,
            destinationAccountNumber_,
            amount_.digits(),
            orDash(depositID_),
            mobileNo_};
}

BKDecoded<BKQRCodeTransferReceipt>
BKQRCodeTransferToAnotherAccountStepTwoService::decode(const BKReply& reply) const {
    return BKDecodeQRCodeAccountTransferReceipt(reply, BKAccountNumber::kLength, "tn2.a.bal", "tn20b");
}

void BKQRCodeTransferToAnotherAccountStepTwoService::report(
    BKQRCodeTransferToAnotherAccountStepTwoServiceDelegate& delegate,
    const BKDecoded<BKQRCodeTransferReceipt>& decoded) {
    // A refused, malformed or failed reply carries only its error text, so the delegate gets the
    // text message and no receipt fields.
    if (!decoded) {
        delegate.QRCodeTransferToAnotherAccountStepTwoServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& v = *decoded;
    delegate
        .QRCodeTransferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
            *this, v.source, v.destination, destAccountOwner_, v.amount, v.time, v.trace, v.smsContent);
}
