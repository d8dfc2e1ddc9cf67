/*
 * Turns the server's replies to a bill inquiry and to a bill payment into typed results. Both
 * decoders first turn a reply without data into a message error, then check the field counts
 * before reading any field, so every later index is in range. The inquiry yields a BKBillInquiry
 * whose text is "bill.i". The receipt yields its text ("bill.payed" from an account,
 * "bill.payed.card" by card) together with the payment's trace.
 */
#include "payments/BKBillPaymentReplies.h"

#include "core/BKAmount.h"
#include "core/BKCardNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

#include <cstddef>
#include <utility>

namespace {

// Smallest counts accepted. A reply with fewer entries is badFormat, and entries beyond these are
// ignored.
constexpr std::size_t kInquiryParams = 2;
constexpr std::size_t kInquiryFields = 3;
constexpr std::size_t kAccountReceiptFields = 5;
constexpr std::size_t kCardReceiptFields = 6;
// yyyymmdd before the time.
constexpr std::size_t kDateDigits = 8;
// The first digits of a card, which name its bank.

} // namespace

BKDecoded<BKBillInquiry> BKDecodeBillInquiry(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& params = reply.parts.messageParams;
    const auto& fields = reply.parts.dataFields;
    // Both counts are checked before params[1] and fields[2] are read below.
    if (params.size() < kInquiryParams || fields.size() < kInquiryFields) {
        return BKReplyError::badFormat();
    }
    BKBillInquiry inquiry;
    inquiry.billType = params[0];
    inquiry.amount = BKGroupedAmountText(params[1]);
    inquiry.number = unpackMarkedDigitPairs(fields[0]);
    inquiry.billID = unpackMarkedDigitPairs(fields[1]);
    inquiry.paymentID = unpackMarkedDigitPairs(fields[2]);
    // The text gets the bill type's localized name, while billType keeps the raw key.
    inquiry.text = platform::formatTemplate(BKLocalizedString("bill.i"),
                                            {BKLocalizedString(inquiry.billType), inquiry.amount});
    return inquiry;
}

BKDecoded<BKTracedText> BKDecodeBillReceipt(const BKReply& reply, BKBillReceiptKind kind) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    const bool byCard = kind == BKBillReceiptKind::Card;
    // By card a sixth field must be present, because fields[5] is read further down.
    if (fields.size() < (byCard ? kCardReceiptFields : kAccountReceiptFields)) {
        return BKReplyError::badFormat();
    }
    // The code with "b" in front is the localization key; for example, code "3" is looked up as
    // "b3".
    const std::string typeName = BKLocalizedString("b" + fields[0]);
    const std::string amount = groupThousands(unpackMarkedDigitPairs(fields[1]));
    const std::string stamp = unpackMarkedDigitPairs(fields[2]);
    // This check guards the substr below, since substr past the end throws. A stamp of exactly 8
    // digits leaves an empty time part.
    if (stamp.size() < kDateDigits) {
        return BKReplyError::badFormat();
    }
    const std::string date = dateWithSlashes(stamp, 0);
    const std::string time = timeOfDayText(stamp.substr(kDateDigits));
    // Not const, because it is used in the text and then moved into the result.
    std::string trace = unpackMarkedDigitPairs(fields[3]);
    const std::string billID = unpackMarkedDigitPairs(fields[4]);
    if (!byCard) {
        std::string text = platform::formatTemplate(BKLocalizedString("bill.payed"),
                                                    {typeName, amount, date, time, trace, billID});
        return BKTracedText{std::move(text), std::move(trace)};
    }
    const auto card = BKCardNumber::fromText(unpackMarkedDigitPairs(fields[5]));
    // A card whose issuer digits come out empty is refused before its bank name and the remaining
    // digits are used.
    if (card.issuerDigits().empty()) {
        return BKReplyError::badFormat();
    }
    std::string text = platform::formatTemplate(
        BKLocalizedString("bill.payed.card"),
        {typeName, amount, date, time, trace, billID, card.digitsAfterIssuer(), card.issuerName()});
    return BKTracedText{std::move(text), std::move(trace)};
}
