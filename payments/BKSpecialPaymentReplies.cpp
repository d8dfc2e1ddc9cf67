#include "payments/BKSpecialPaymentReplies.h"

#include "core/BKCardNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/UnicodeText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kFields = 7;
constexpr std::size_t kSpecialDateDigits = 8;
// The paying card comes masked: the issuer's prefix, which names its bank, then the last four digits.
constexpr std::size_t kMaskedCardLastDigits = 4;

} // namespace

std::string BKReversedByCodePoint(const std::string& text) {
    // The bank writes these names backwards. Turning them round by code point keeps every character
    // whole, emoji included. Replies reach us as valid UTF-8, because the reader refuses any other body;
    // should a bad byte ever get through, it becomes U+FFFD first, so the result is still valid UTF-8.
    auto points = platform::codePointsOfUtf8(text);
    if (!points) {
        points = platform::codePointsOfUtf8(platform::utf8FromUnicode(platform::unicodeFromUtf8(text)));
    }
    std::reverse(points->begin(), points->end());
    return platform::utf8FromUnicode(icu::UnicodeString::fromUTF32(
        reinterpret_cast<const UChar32*>(points->data()), static_cast<int32_t>(points->size())));
}

BKDecoded<BKSpecialPaymentInquiryReply> BKDecodeSpecialPaymentInquiry(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.size() < kFields) {
        return BKReplyError::badFormat();
    }
    BKSpecialPaymentInquiryReply inquiry;
    inquiry.cardNumber = unpackMarkedDigitPairs(fields[0]);
    inquiry.serviceID = unpackMarkedDigitPairs(fields[1]);
    inquiry.paymentID = unpackMarkedDigitPairs(fields[2]);
    inquiry.amount = fields[3];
    inquiry.orgName = BKReversedByCodePoint(fields[4]);
    inquiry.serviceName = BKReversedByCodePoint(fields[5]);
    inquiry.customerDesc = BKReversedByCodePoint(fields[6]);
    inquiry.text = platform::formatTemplate(BKLocalizedString("special.payment.i"),
                                            {inquiry.orgName, inquiry.serviceName, inquiry.amount});
    return inquiry;
}

BKDecoded<BKSpecialPaymentReceiptReply> BKDecodeSpecialPaymentReceipt(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.size() < kFields) {
        return BKReplyError::badFormat();
    }
    const std::string day = unpackMarkedDigitPairs(fields[1]);
    const auto card = BKCardNumber::fromText(unpackMarkedDigitPairs(fields[5]));
    const std::string lastDigits = card.digitsAfterIssuer().substr(0, kMaskedCardLastDigits);
    if (day.size() < kSpecialDateDigits || lastDigits.size() < kMaskedCardLastDigits) {
        return BKReplyError::badFormat();
    }
    BKSpecialPaymentReceiptReply receipt;
    receipt.amount = groupThousands(unpackMarkedDigitPairs(fields[0]));
    receipt.date = dateWithSlashes(day, 0);
    receipt.trace = unpackMarkedDigitPairs(fields[2]);
    receipt.serviceID = unpackMarkedDigitPairs(fields[3]);
    receipt.settlementID = unpackMarkedDigitPairs(fields[4]);
    receipt.paymentPin = fields[6];
    receipt.cardField = card.digits();
    receipt.bankName = card.issuerName();
    receipt.text =
        platform::formatTemplate(BKLocalizedString("card.special.payment"),
                                 {receipt.amount, receipt.date, receipt.trace, receipt.serviceID,
                                  receipt.settlementID, receipt.paymentPin, lastDigits, receipt.bankName});
    return receipt;
}
