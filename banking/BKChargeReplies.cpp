/*
 * Turns charge-code replies into text for the customer. BKDecodeChargeRecord converts a field to
 * UTF-16, so positions count code units rather than UTF-8 bytes, and cuts it at fixed positions
 * and at a second marker it searches for. The purchase and list decoders pass each data field
 * through it and word the record with a localised format. A server text passes on as a message,
 * and an unreadable field turns the whole reply into a bad-format error.
 */
#include "banking/BKChargeReplies.h"

#include "core/BKCardNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/UnicodeText.h"

#include <cstddef>
#include <cstdint>

#include <unicode/unistr.h>

namespace {

// Each piece's length is the next position minus its own, so the day takes 2 characters (2 and 3)
// and the time takes 3 (4 to 6).
constexpr int32_t kDateAt = 2;
constexpr int32_t kTimeAt = 4;
constexpr int32_t kFirstNumberAt = 7;
// The second number's marker is searched for from here, so that the first number's own marker is never
// taken for it.
constexpr int32_t kSecondMarkerFrom = 8;
// Positions 0 to 7 need eight characters, and the second-marker search starts at 8, so nine is the
// least a record can have.
constexpr int32_t kShortestRecord = 9;
// The month's two digits before the day's.
constexpr std::size_t kMonthDigits = 2;
// The first digits of a card, which name its bank.

std::string piece(const icu::UnicodeString& units, int32_t start, int32_t length) {
    return platform::utf8FromUnicode(units.tempSubString(start, length));
}

} // namespace

std::optional<BKChargeRecord> BKDecodeChargeRecord(std::string_view field) {
    const icu::UnicodeString units = platform::unicodeFromUtf8(field);
    if (units.length() < kShortestRecord) {
        return std::nullopt;
    }
    // A 'p' from position 8 on wins, and a 'u' is taken only when there is no 'p'; in a field with
    // 'u' at 9 and 'p' at 12, the marker is 12.
    int32_t second = units.indexOf(u'p', kSecondMarkerFrom);
    if (second < 0) {
        second = units.indexOf(u'u', kSecondMarkerFrom);
    }
    if (second < 0) {
        return std::nullopt;
    }
    // Of the unpacked digits, the first two are the month and the rest the day, which gives the
    // "mm/dd" date below.
    const std::string day = unpackDigitPairs(piece(units, kDateAt, kTimeAt - kDateAt));
    BKChargeRecord record;
    record.operatorName = BKLocalizedString("st." + piece(units, 0, 1));
    record.amount = groupThousands(BKLocalizedString("cat." + piece(units, 1, 1)));
    record.date = platform::formatTemplate("%@/%@", {day.substr(0, kMonthDigits), day.substr(kMonthDigits)});
    record.time = timeOfDayText(unpackDigitPairs(piece(units, kTimeAt, kFirstNumberAt - kTimeAt)));
    // The first number runs from its marker up to the second marker but not including it; with the
    // second marker at 12, it takes characters 7 to 11.
    record.firstNumber = unpackMarkedDigitPairs(piece(units, kFirstNumberAt, second - kFirstNumberAt));
    record.secondNumber = unpackMarkedDigitPairs(platform::utf8FromUnicode(units.tempSubString(second)));
    return record;
}

BKDecoded<BKTracedText> BKDecodeChargePurchase(const BKReply& reply, BKChargePayment payment) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    const bool byCard = payment == BKChargePayment::Card;
    // A card payment needs a second field for the card, while an account payment needs the record
    // alone.
    if (fields.size() < (byCard ? 2U : 1U)) {
        return BKReplyError::badFormat();
    }
    const auto record = BKDecodeChargeRecord(fields[0]);
    if (!record) {
        return BKReplyError::badFormat();
    }
    if (!byCard) {
        return BKTracedText::untraced(
            platform::formatTemplate(BKLocalizedString("scc.a"), {record->operatorName, record->amount,
                                                                  stripLeadingZeros(record->firstNumber),
                                                                  record->secondNumber, record->time}));
    }
    const auto card = BKCardNumber::fromText(unpackMarkedDigitPairs(fields[1]));
    // A card number without issuer digits cannot name its bank, so the reply is rejected as bad
    // format.
    if (card.issuerDigits().empty()) {
        return BKReplyError::badFormat();
    }
    return BKTracedText::untraced(platform::formatTemplate(
        BKLocalizedString("scc.a.card"),
        {record->operatorName, record->amount, record->firstNumber, record->secondNumber, record->time,
         card.digitsAfterIssuer(), card.issuerName()}));
}

BKDecoded<std::string> BKDecodeChargeList(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    // One format serves every record; it is looked up once, by the key that joins the command,
    // action code and message key.
    const std::string format =
        BKLocalizedString(reply.parts.command + reply.parts.actionCode + reply.parts.messageKey);
    std::string text;
    for (const auto& field : reply.parts.dataFields) {
        const auto record = BKDecodeChargeRecord(field);
        // A single unreadable record throws away the text built so far.
        if (!record) {
            return BKReplyError::badFormat();
        }
        text += platform::formatTemplate(format, {record->operatorName, record->amount, record->date,
                                                  record->time, record->firstNumber, record->secondNumber});
        text += "\n\n";
    }
    return text;
}
