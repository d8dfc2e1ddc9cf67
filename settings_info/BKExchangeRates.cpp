/*
 * Turns a "cur" reply into the alert text. The second field is unpacked into digits and cut into
 * nine six-digit groups. Each of three rates is then read as a rate group followed by its day
 * group and its time group. These nine texts follow the currency's localised name into the "cur.a"
 * template.
 */
#include "settings_info/BKExchangeRates.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t kGroupDigits = 6;
constexpr std::size_t kGroups = 9;

// Group g covers digits 6g to 6g+5; for example, group 3 is digits 18 to 23. The rate's leading
// zeros are stripped before it is grouped by thousands.
std::string rateAt(const std::string& digits, std::size_t group) {
    return groupThousands(
        stripLeadingZeros(std::string_view(digits).substr(group * kGroupDigits, kGroupDigits)));
}

// The group's day, "yy/mm/dd", each pair with its leading zero.
std::string dayAt(const std::string& digits, std::size_t group) {
    const std::size_t at = group * kGroupDigits;
    return digits.substr(at, 2) + '/' + digits.substr(at + 2, 2) + '/' + digits.substr(at + 4, 2);
}

std::string asciiUpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

} // namespace

BKDecoded<std::string> BKDecodeExchangeRates(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.size() < 2) {
        return BKReplyError::badFormat();
    }
    const std::string digits = unpackDigitPairs(fields[1]);
    // Nine groups of six need at least 54 digits; any digits past the 54th are ignored.
    if (digits.size() < kGroups * kGroupDigits) {
        return BKReplyError::badFormat();
    }
    // The currency's name, then each rate with its day and time; customers have always read the third
    // rate before the second.
    std::vector<std::string> texts = {BKLocalizedString(asciiUpperCase(fields[0]))};
    // Rate r starts at group 3r, so rate 2 uses groups 6, 7 and 8, which are digits 36 to 53. The
    // time takes a digit offset rather than a group, so for rate 0 it is read from (0+2)*6 = 12.
    for (const std::size_t rate : {0, 2, 1}) {
        const std::size_t group = rate * 3;
        texts.push_back(rateAt(digits, group));
        texts.push_back(dayAt(digits, group + 1));
        texts.push_back(timeWithColons(digits, (group + 2) * kGroupDigits));
    }
    const std::vector<platform::FormatArgument> values(texts.begin(), texts.end());
    return platform::formatTemplate(BKLocalizedString("cur.a"), values);
}
