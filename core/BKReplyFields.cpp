/*
 * Decodes reply data fields: packed digit pairs, marked numbers, zero padding, thousands grouping,
 * and date and time layouts. Routines that count characters first convert to an ICU UnicodeString,
 * so each step is one UTF-16 unit, and convert back to UTF-8 at the end. textFrom clamps every
 * offset to the text's length, which is how dateWithSlashes and timeWithColons stay within bounds
 * on short input.
 */
#include "core/BKReplyFields.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/foundation/Format.h"
#include "platform/foundation/UnicodeText.h"

#include <unicode/unistr.h>

namespace {

std::string unpackUnits(const icu::UnicodeString& units, int32_t start) {
    std::string digits;
    for (int32_t i = start; i < units.length(); ++i) {
        const unsigned code = units.charAt(i);
        // Padding a single digit with a zero keeps every pair two digits wide: code 5 gives "05",
        // while a code of 100 or more gives three or more unpadded digits.
        if (code <= 9) {
            digits += '0';
        }
        digits += std::to_string(code);
    }
    return digits;
}

// The text from `at` on; empty when `at` is past its end.
std::string_view textFrom(std::string_view text, std::size_t at) {
    // substr throws when its start is past the end, so clamping to size yields an empty view
    // instead.
    return text.substr(std::min(at, text.size()));
}

} // namespace

std::string unpackDigitPairs(std::string_view field) {
    return unpackUnits(platform::unicodeFromUtf8(field), 0);
}

std::string unpackMarkedDigitPairs(std::string_view field) {
    const icu::UnicodeString units = platform::unicodeFromUtf8(field);
    if (units.isEmpty()) {
        return {};
    }
    std::string digits = unpackUnits(units, 1);
    // The marker p means the first pair carries a padding digit: units p, 1 and 23 unpack to
    // "0123", which becomes "123".
    if (units.charAt(0) == u'p' && !digits.empty()) {
        digits.erase(0, 1);
    }
    return digits;
}

std::optional<std::pair<std::string, std::string>> splitFirstCharacter(std::string_view field) {
    const icu::UnicodeString units = platform::unicodeFromUtf8(field);
    if (units.isEmpty()) {
        return std::nullopt;
    }
    // Splitting by UTF-16 unit instead of by byte keeps a multi-byte first letter whole.
    return std::make_pair(platform::utf8FromUnicode(units.tempSubString(0, 1)),
                          platform::utf8FromUnicode(units.tempSubString(1)));
}

std::string stripLeadingZeros(std::string_view text) {
    if (text.empty() || text.front() != '0') {
        return std::string(text);
    }
    const std::string_view rest = text.substr(1);
    // Only the zeros after the first are skipped as a run: "00420" gives "420", and "000" gives
    // "0".
    const std::size_t firstSignificant = rest.find_first_of("123456789");
    if (firstSignificant == std::string_view::npos) {
        return "0";
    }
    return std::string(rest.substr(firstSignificant));
}

std::string groupThousands(std::string_view digits) {
    const icu::UnicodeString units = platform::unicodeFromUtf8(digits);
    const int32_t length = units.length();
    icu::UnicodeString grouped;
    for (int32_t i = 0; i < length; ++i) {
        grouped.append(units.charAt(i));
        // Counts the characters still to the right of i; a comma follows whenever that count is a
        // positive multiple of three. For length 7, commas come after i=0 (6 left) and after i=3
        // (3 left).
        const int32_t toTheRight = length - 1 - i;
        if (toTheRight != 0 && toTheRight % 3 == 0) {
            grouped.append(u',');
        }
    }
    return platform::utf8FromUnicode(grouped);
}

std::string dateWithSlashes(const std::string& digits, std::size_t at) {
    const std::string_view date = textFrom(digits, at);
    return platform::formatTemplate(
        "%@/%@/%@", {date.substr(0, 4), textFrom(date, 4).substr(0, 2), textFrom(date, 6).substr(0, 2)});
}

std::string timeWithColons(const std::string& digits, std::size_t at) {
    const std::string_view time = textFrom(digits, at);
    return platform::formatTemplate(
        "%@:%@:%@", {time.substr(0, 2), textFrom(time, 2).substr(0, 2), textFrom(time, 4).substr(0, 2)});
}

std::string timeOfDayText(const std::string& digits) {
    constexpr std::size_t kTimeOfDayDigits = 6;
    // Any other length is returned raw rather than cut into pieces that would mislead.
    return digits.size() == kTimeOfDayDigits ? timeWithColons(digits, 0) : digits;
}
