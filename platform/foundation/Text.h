#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Text is held as UTF-8 std::string everywhere. The phone platform counted lengths and ranges in
// UTF-16 code units (text-field ranges, lengths of typed values), so these helpers count the same
// way. Malformed UTF-8 decodes as U+FFFD; a lone surrogate encodes as U+FFFD.

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

std::size_t utf16Length(std::string_view utf8);

// The code unit at `index`, or nothing past the end.
std::optional<char16_t> utf16CharacterAt(std::string_view utf8, std::size_t index);

// The range [location, location + length) clamped to the text. A range edge that falls between
// the two halves of a surrogate pair moves outward to take the whole pair, so a character is never
// split.
std::string utf16Substring(std::string_view utf8, std::size_t location, std::size_t length);
std::string utf16ReplacingRange(std::string_view utf8, std::size_t location, std::size_t length,
                                std::string_view replacement);

bool hasPrefix(std::string_view text, std::string_view prefix);
bool hasSuffix(std::string_view text, std::string_view suffix);

// An ASCII digit, '0' to '9'.
inline bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
// The ASCII digit that a digit of the scripts a keypad types stands for: ASCII, Persian (U+06F0 to
// U+06F9) or Arabic-Indic (U+0660 to U+0669); nothing for any other character.
std::optional<char> asciiDigitOf(char16_t c);
// The text with every Persian and Arabic-Indic digit replaced by its ASCII digit; any other character
// is kept (bytes that are not UTF-8 as U+FFFD).
std::string withAsciiDigits(std::string_view text);
// The halves of a UTF-16 surrogate pair.
inline bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
// The platform's whitespace set: the tab and the space separators of every script (the space, the
// no-break space, the ideographic space...), no line breaks.
bool isWhitespace(char16_t c);
// That set and the line breaks and page breaks of ASCII ("\n", "\r", "\v", "\f").
bool isWhitespaceOrLineBreak(char16_t c);

// Every occurrence of `target` replaced; an empty target changes nothing.
std::string replacingOccurrences(std::string_view text, std::string_view target,
                                 std::string_view replacement);
// Every occurrence of `mark` removed.
inline std::string removingAll(std::string_view text, std::string_view mark) {
    return replacingOccurrences(text, mark, "");
}

// The pieces between the occurrences of `separator`, in order: n occurrences give n + 1 pieces,
// empty ones included ("a,,b," gives "a", "", "b", ""). An empty text gives one empty piece; an
// empty separator gives the whole text.
std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separator);

// The number the text begins with, after any leading blanks ("35.7x" gives 35.7, " -2" gives -2),
// read in the C locale; 0 when it begins with none.
double doubleValue(std::string_view text);

} // namespace platform
