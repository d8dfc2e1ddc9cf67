/*
 * Holds the character and pattern checks for typed text. Request fields accept printable ASCII
 * minus a fixed set of signs, tested byte by byte. Descriptions are decoded to code points and
 * tested against the Arabic block, word characters and listed signs. The run checks walk UTF-16
 * units looking for three consecutive rising or falling values. getLoanType maps a loan number's
 * prefix to a string key.
 */
#include "core/BKInputRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/foundation/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

bool isAcceptedInRequestField(unsigned char c) {
    // Only printable ASCII from '!' to '~' passes. A blank, control bytes and every UTF-8 byte of
    // a non-ASCII character fall outside.
    if (c < '!' || c > '~') {
        return false;
    }
    constexpr std::string_view refused = "\"&./:;<=>?\\";
    return refused.find(static_cast<char>(c)) == std::string_view::npos;
}

// A word character: a letter (alphabetic), a mark, a decimal digit, connector punctuation or one of
// the zero-width (non-)joiners.
bool isWordCharacter(UChar32 c) {
    const auto mask = U_GET_GC_MASK(c);
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) ||
           (mask & (U_GC_M_MASK | U_GC_ND_MASK | U_GC_PC_MASK)) != 0 || c == 0x200C || c == 0x200D;
}

// What a description may hold: the Arabic block, a blank, word characters, "!@#$%^*()_", "+" to "="
// (the digits and ",-./:;<" among them), backslash, "|'", the double quotation mark, "?~", the grave
// accent, braces and square brackets.
bool isAcceptedInDescription(UChar32 c) {
    constexpr std::u32string_view signs = U" !@#$%^*()_\\|'\"?~`{}[]";
    return (c >= 0x0600 && c <= 0x06FF) || (c >= '+' && c <= '=') ||
           signs.find(static_cast<char32_t>(c)) != std::u32string_view::npos || isWordCharacter(c);
}

// Walks the adjacent pairs and answers true at the second consecutive pair whose step is exactly +1
// (`direction` 1) or -1 (`direction` -1).
bool hasRunOfThree(std::string_view text, int direction) {
    const icu::UnicodeString units = platform::unicodeFromUtf8(text);
    bool previousWasStep = false;
    // Steps over UTF-16 units, not code points. "123" and "cba" (with direction -1) count as a
    // run; "124" and "1223" do not, because their steps are not adjacent.
    for (int32_t i = 0; i + 1 < units.length(); ++i) {
        const int difference =
            (static_cast<int>(units.charAt(i + 1)) - static_cast<int>(units.charAt(i))) * direction;
        const bool isStep = difference == 1;
        if (isStep && previousWasStep) {
            return true;
        }
        // A pair that is not a step resets the count, so only two adjacent steps make a run; texts
        // under three units give false.
        previousWasStep = isStep;
    }
    return false;
}

} // namespace

// True as soon as any byte is refused, so "ab c" and "a&b" both give true; the empty text gives
// false.
bool checkIfHasAsciiCharacterOrAmpersand(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return !isAcceptedInRequestField(static_cast<unsigned char>(c)); });
}

std::u32string refusedRequestCharacters(std::string_view text) {
    return platform::distinctCodePointsWhere(text, [](char32_t c) {
        // Code points of 0x80 or more are tested first, so narrowing to unsigned char only ever
        // sees ASCII.
        return c >= 0x80 || !isAcceptedInRequestField(static_cast<unsigned char>(c));
    });
}

bool isDescFormatValid(std::string_view description) {
    // Malformed bytes are tested as the replacement character instead of being skipped. An empty
    // description is refused.
    const std::u32string text = platform::codePointsReadingMalformedAsReplacement(description);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char32_t c) {
        return isAcceptedInDescription(static_cast<UChar32>(c));
    });
}

std::string removeNonUnicodePrintable(std::string_view text) {
    constexpr std::string_view marker = R"(\p{C})";
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, from)) {
        result.append(text.substr(from, at - from));
        from = at + marker.size();
    }
    result.append(text.substr(from));
    return result;
}

bool isAsciiPrintable(int value) {
    return value > 31 && value != 127;
}

std::optional<std::string> removeNonAsciiPrintable(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    const icu::UnicodeString units = platform::unicodeFromUtf8(*text);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < units.length(); ++i) {
        const char16_t unit = units.charAt(i);
        // Keeps a unit when its low byte, read as signed, is from 32 to 126. 'A' stays, while any
        // unit whose low byte is 0x80 or more reads as negative and is dropped.
        const auto lowByte = static_cast<int8_t>(static_cast<uint8_t>(unit & 0xFF));
        if (isAsciiPrintable(lowByte)) {
            kept.append(unit);
        }
    }
    return platform::utf8FromUnicode(kept);
}

bool checkIfisIncremental(std::string_view text) {
    return hasRunOfThree(text, 1);
}

bool checkIfisDecremental(std::string_view text) {
    return hasRunOfThree(text, -1);
}

bool isAllharactersZero(std::string_view text) {
    // The empty text counts as all zeros.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

std::string getLoanType(std::string_view loanNumber,
                        const std::function<std::string(std::string_view)>& lookup) {
    struct LoanKind {
        std::string_view prefix;
        std::string_view key;
    };
    static constexpr LoanKind kinds[] = {
        {"61", "APPLICATION_UI_FACILITY_PREFIX_INTEREST_FREE"},
        {"62", "APPLICATION_UI_FACILITY_PREFIX_PRESENTED"},
        {"63", "APPLICATION_UI_FACILITY_PREFIX_INSTALLMENT_SALES"},
        {"64", "APPLICATION_UI_FACILITY_PREFIX_HIRE_PURCHASE"},
        {"68", "APPLICATION_UI_FACILITY_PREFIX_MORABEHE"},
        {"66", "APPLICATION_UI_FACILITY_PREFIX_CIVIL_PARTICIPATION"},
    };
    // Tested in table order, so the first matching two-digit prefix wins; an unknown prefix gives
    // the empty text.
    for (const LoanKind& kind : kinds) {
        if (loanNumber.starts_with(kind.prefix)) {
            // Without a lookup the key itself is returned.
            return lookup ? lookup(kind.key) : std::string(kind.key);
        }
    }
    return {};
}
