#include "onboarding/BKPasscodeRule.h"

#include <memory>

#include "core/BKInputRules.h"
#include "platform/foundation/UnicodeText.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstddef>

namespace {

// The characters that end a line: what no character of the one line may be.
bool endsLine(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// A Latin letter of either case, with the two signs that fold to one ("ſ" to "s", the Kelvin sign to "k").
bool isLatinLetterIgnoringCase(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == 0x017F || c == 0x212A;
}

} // namespace

bool BKPasscodeMatchesPattern(std::string_view passcode, BKPasscodeLength length) {
    const std::u32string text = platform::codePointsReadingMalformedAsReplacement(passcode);
    const std::size_t minimum = length == BKPasscodeLength::Eight ? 8 : 7;
    // The passcode is its first line, which may be followed only by one line break ending the text.
    const auto lineEnd = std::find_if(text.begin(), text.end(), endsLine);
    const std::u32string_view rest(text.data() + (lineEnd - text.begin()), text.end() - lineEnd);
    const bool oneLine = rest.empty() || rest == U"\r\n" || (rest.size() == 1);
    if (!oneLine || static_cast<std::size_t>(lineEnd - text.begin()) < minimum)
        return false;
    const auto isDigit = [](char32_t c) {
        return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
    };
    return text.front() != U'.' && std::any_of(text.begin(), lineEnd, isDigit) &&
           std::any_of(text.begin(), lineEnd, isLatinLetterIgnoringCase);
}

bool BKPasscodeHasRun(std::string_view passcode) {
    return checkIfisIncremental(passcode) || checkIfisDecremental(passcode);
}

bool BKPasscodeHasRefusedCharacter(std::string_view passcode) {
    return checkIfHasAsciiCharacterOrAmpersand(passcode);
}
