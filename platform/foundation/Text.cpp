/*
 * Converts between UTF-8 strings and UTF-16 code units, and builds the UTF-16-counted helpers on
 * that conversion, along with byte-level search, split, digit and number helpers. decodeOne and
 * appendUtf8 are the two codecs, and toUtf16 and toUtf8 drive them. The index, substring and
 * replace helpers each convert the whole text to UTF-16, work on units there and convert back,
 * with safeRange keeping an edit from cutting a surrogate pair. Nothing here keeps state between
 * calls.
 */
#include "platform/foundation/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i`, advancing it; malformed input yields U+FFFD and consumes one byte.
char32_t decodeOne(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The lead byte fixes the number of continuation bytes, its own payload bits and the smallest
    // code point that length may carry; for example, 0xE2 gives two extras, payload 0x2 and
    // minimum 0x800.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF), or a byte from 0xF8 up, cannot start a sequence.
        ++i;
        return kReplacement;
    }
    // All `extra` continuation bytes must lie inside the text; a sequence cut off at the end gives
    // one U+FFFD for each of its bytes, because each retry advances by one byte.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (C0 80 gives 0, below the minimum 0x80), values past U+10FFFF that F4
    // to F7 leads can build, and surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Clamps [location, location + length) to `units` and widens edges that split a surrogate pair.
std::pair<std::size_t, std::size_t> safeRange(const std::u16string& units, std::size_t location,
                                              std::size_t length) {
    // Clamped first, so an oversized location or length gives an empty or shortened range without
    // the sum overflowing.
    std::size_t start = std::min(location, units.size());
    std::size_t end = start + std::min(length, units.size() - start);
    // An edge widens only when the units on both sides form one pair; a lone low surrogate stays
    // where it is.
    if (start > 0 && start < units.size() && isLowSurrogate(units[start]) &&
        isHighSurrogate(units[start - 1]))
        --start;
    if (end > 0 && end < units.size() && isLowSurrogate(units[end]) && isHighSurrogate(units[end - 1]))
        ++end;
    return {start, end};
}

} // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    // Each UTF-8 byte yields at most one unit (a four-byte sequence yields two), so the byte count
    // bounds the result.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = decodeOne(utf8, i);
        // A code point above the BMP splits into two units: U+1F600 gives v = 0xF600, so the
        // result is 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        // Only a high surrogate followed by a low one joins into a code point; either half alone
        // becomes U+FFFD.
        if (isHighSurrogate(u) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::size_t utf16Length(std::string_view utf8) {
    // Counted as toUtf16 would write them, without writing them; an ASCII byte is one unit.
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++units;
            ++i;
        } else {
            units += decodeOne(utf8, i) >= 0x10000 ? 2 : 1;
        }
    }
    return units;
}

std::optional<char16_t> utf16CharacterAt(std::string_view utf8, std::size_t index) {
    const auto units = toUtf16(utf8);
    if (index >= units.size())
        return std::nullopt;
    return units[index];
}

std::string utf16Substring(std::string_view utf8, std::size_t location, std::size_t length) {
    const auto units = toUtf16(utf8);
    const auto [start, end] = safeRange(units, location, length);
    return toUtf8(std::u16string_view(units).substr(start, end - start));
}

std::string utf16ReplacingRange(std::string_view utf8, std::size_t location, std::size_t length,
                                std::string_view replacement) {
    auto units = toUtf16(utf8);
    const auto [start, end] = safeRange(units, location, length);
    // The replacement goes in after the range was widened, so a range touching half of a pair
    // replaces the whole pair.
    units.replace(start, end - start, toUtf16(replacement));
    return toUtf8(units);
}

bool hasPrefix(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool hasSuffix(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string replacingOccurrences(std::string_view text, std::string_view target,
                                 std::string_view replacement) {
    // Without this guard, find would match the empty target at the same position forever.
    if (target.empty())
        return std::string(text);
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = text.find(target, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(replacement);
        // Searching resumes after the match, so matches never overlap: "aaa" with target "aa" is
        // replaced once, and the last "a" is kept.
        pos = hit + target.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::optional<char> asciiDigitOf(char16_t c) {
    // Each script's digits are ten consecutive units from its zero, so the offset from that zero
    // is the digit: U+06F5 gives '5'.
    for (const char16_t zero : {u'0', u'\u06F0', u'\u0660'}) {
        if (c >= zero && c <= zero + 9)
            return static_cast<char>('0' + (c - zero));
    }
    return std::nullopt;
}

std::string withAsciiDigits(std::string_view text) {
    // ASCII text (every byte below 0x80) holds no other script's digit and is kept byte for byte.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text);
    std::u16string units = toUtf16(text);
    for (char16_t& c : units) {
        if (const auto digit = asciiDigitOf(c))
            c = static_cast<char16_t>(*digit);
    }
    return toUtf8(units);
}

bool isWhitespace(char16_t c) {
    return c == u'\t' || c == u' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isWhitespaceOrLineBreak(char16_t c) {
    return isWhitespace(c) || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separator) {
    if (separator.empty())
        return {std::string(text)};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + separator.size()) {
        pieces.emplace_back(text.substr(start, found - start));
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

double doubleValue(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\n'))
        ++start;
    // from_chars rejects a leading '+', so it is stepped over here; "+4" gives 4.
    if (start < text.size() && text[start] == '+')
        ++start;
    double value = 0;
    // from_chars stops at the first byte that cannot extend the number, so trailing text is
    // ignored; a value beyond double's range reports an error and gives 0, as "1e400" does.
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    (void)end;
    // Non-numbers and infinities ("nan", "inf") are not numbers a caller can place anywhere.
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

} // namespace platform
