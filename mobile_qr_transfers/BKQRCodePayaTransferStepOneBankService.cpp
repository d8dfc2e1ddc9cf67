/*
 * Supplies the "tq6" command's hooks: the request fields in send order, the reply decoding and the
 * delegate report, plus a standalone hex-to-bytes helper.
 */
#include "mobile_qr_transfers/BKQRCodePayaTransferStepOneBankService.h"

#include "mobile_qr_transfers/BKQRCodeRequestFields.h"

std::vector<std::string> BKQRCodePayaTransferStepOneBankService::requestFields() const {
    // Sent in this order: account code, IBAN, bare amount digits, payment ID or "-", then mobile
    // number.
    return {accountCode_, shebaCode_, amount_.digits(), orDash(paymentID_), mobileNo_};
}

BKDecoded<BKQRCodeIbanInquiry> BKQRCodePayaTransferStepOneBankService::decode(const BKReply& reply) const {
    return BKDecodeQRCodeIbanInquiry(reply);
}

void BKQRCodePayaTransferStepOneBankService::report(BKQRCodePayaTransferStepOneBankServiceDelegate& delegate,
                                                    const BKDecoded<BKQRCodeIbanInquiry>& decoded) {
    // Any failed decode, a server text or a reply that does not fit, goes out as the text message.
    if (!decoded) {
        delegate.QRCodePayaTransferStepOneBankServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& v = *decoded;
    delegate
        .QRCodePayaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPin(
            *this, v.accountNo, v.sheba, v.paymentId, v.amount, v.destinationAccountOwner, v.tokenOrPin);
}

std::optional<std::vector<std::uint8_t>>
BKQRCodePayaTransferStepOneBankService::hexToBytes(std::string_view text) {
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    std::vector<std::uint8_t> bytes;
    // Steps by two while a full pair remains, so "abc" yields one byte and the lone 'c' is never
    // checked. An empty text yields an empty vector, not nullopt.
    for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
        const int high = nibble(text[at]);
        const int low = nibble(text[at + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For "1F": 1*16 + 15 = 31.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}
