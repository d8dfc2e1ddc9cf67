/*
 * Supplies the "cq1" inquiry's request fields and passes its reply to the delegate. The shared
 * account-inquiry reader does the decoding, and report sends either the error's text or the six
 * inquiry values.
 */
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepOneService.h"

#include "mobile_qr_transfers/BKQRCodeRequestFields.h"

std::vector<std::string> BKQRCodeTransferFromAccountToCardStepOneService::requestFields() const {
    // The settlement identifier goes last and is sent as "-" when empty.
    return {accountNumber_, destinationAccountNumber_, amount_, mobileNo_, orDash(settlementID_)};
}

BKDecoded<BKQRCodeAccountInquiry>
BKQRCodeTransferFromAccountToCardStepOneService::decode(const BKReply& reply) const {
    return BKDecodeQRCodeAccountInquiry(reply);
}

void BKQRCodeTransferFromAccountToCardStepOneService::report(
    BKQRCodeTransferFromAccountToCardStepOneServiceDelegate& delegate,
    const BKDecoded<BKQRCodeAccountInquiry>& decoded) {
    // A failed decode, a plain server message included, reaches the delegate only as text through
    // the string message.
    if (!decoded) {
        delegate.QRCodeTransferToAnotherAccountStepOneServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& v = *decoded;
    delegate
        .QRCodeTransferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
            *this, v.accountCode, v.accountCodeNo, v.accountNo, v.amount, v.destinationAccountOwner,
            v.tokenOrPin);
}
