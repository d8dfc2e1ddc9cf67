/*
 * Turns each data field of a paid-bills reply into one worded entry and joins them. A field must
 * have a separator "#" from position 11 with something after it. That separator splits the marked
 * number from the marked amount, and its position also ensures the fixed type and day slices are
 * there in full. Positions count UTF-16 units of the field. A single malformed field makes the
 * whole reply a format error.
 */
#include "payments/BKPaidBillsReply.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace {

constexpr std::size_t kTypeLength = 2;
constexpr std::size_t kDayAt = 2;
// The number's marker; the separator comes after at least one character of the number.
constexpr std::size_t kNumberAt = 10;
constexpr std::size_t kFirstSeparatorAt = kNumberAt + 1;
constexpr char16_t kSeparator = u'#';

bool isAmountMarker(char16_t c) {
    return c == u'p' || c == u'u';
}

// Where the number ends and the amount begins; nothing when the field has no separator with
// something behind it.
std::optional<std::size_t> separatorPosition(std::u16string_view field) {
    std::optional<std::size_t> first;
    // The loop stops one unit before the end, so a "#" in the last place never counts, since there
    // is nothing after it to read as an amount.
    for (std::size_t i = kFirstSeparatorAt; i + 1 < field.size(); ++i) {
        if (field[i] != kSeparator)
            continue;
        // Example: "#" at 13 followed by "3" and "#" at 16 followed by "p": 16 is returned. Had
        // neither been followed by a marker, 13 would be.
        if (isAmountMarker(field[i + 1]))
            return i;
        if (!first)
            first = i;
    }
    return first;
}

std::optional<std::string> paidBillText(const std::string& field) {
    const std::u16string units = platform::toUtf16(field);
    // A separator at 11 or later with a unit after it means the field has at least 13 units, so
    // the type (0-1) and day (2-9) slices below are never cut short.
    const auto separator = separatorPosition(units);
    if (!separator)
        return std::nullopt;
    const std::u16string_view all(units);
    const std::string type = platform::toUtf8(all.substr(0, kTypeLength));
    // The eight day digits are split four, two and two and joined with "/".
    const std::string day = platform::formatTemplate(
        "%@/%@/%@", {platform::toUtf8(all.substr(kDayAt, 4)), platform::toUtf8(all.substr(kDayAt + 4, 2)),
                     platform::toUtf8(all.substr(kDayAt + 6, 2))});
    const std::string number =
        unpackMarkedDigitPairs(platform::toUtf8(all.substr(kNumberAt, *separator - kNumberAt)));
    const std::string amount =
        groupThousands(unpackMarkedDigitPairs(platform::toUtf8(all.substr(*separator + 1))));
    return platform::formatTemplate(BKLocalizedString("pgs.a"),
                                    {BKLocalizedString("b" + type), amount, day, number});
}

} // namespace

// A non-data reply becomes its server message. No data fields give "", and each entry is followed
// by a blank line.
BKDecoded<std::string> BKDecodePaidBills(const BKReply& reply) {
    if (!reply.isDataReply())
        return BKReplyError::message(reply.message);
    std::string text;
    for (const auto& field : reply.parts.dataFields) {
        const auto bill = paidBillText(field);
        if (!bill)
            return BKReplyError::badFormat();
        text += *bill + "\n\n";
    }
    return text;
}
