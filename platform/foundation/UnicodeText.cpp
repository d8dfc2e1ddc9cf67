/*
 * Converts UTF-8 to and from ICU UnicodeString, and lists code points in two ways. The strict way
 * fails on any malformed byte; the other goes through ICU's conversion, which puts U+FFFD in place
 * of bad input. The distinct-set helper and the well-formedness test are built on those two
 * readers.
 */
#include "platform/foundation/UnicodeText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <unicode/utf8.h>

namespace platform {

icu::UnicodeString unicodeFromUtf8(std::string_view text) {
    const auto length = static_cast<int32_t>(
        std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::numeric_limits<int32_t>::max())));
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), length));
}

std::string utf8FromUnicode(const icu::UnicodeString& units) {
    std::string text;
    units.toUTF8String(text);
    return text;
}

std::optional<std::u32string> codePointsOfUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::u32string points;
    std::int64_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        // U8_NEXT sets c negative on a malformed or truncated sequence, which ends the read with
        // nothing.
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return std::nullopt;
        points.push_back(static_cast<char32_t>(c));
    }
    return points;
}

std::u32string codePointsReadingMalformedAsReplacement(std::string_view text) {
    const icu::UnicodeString units = unicodeFromUtf8(text);
    std::u32string points;
    // The unit count bounds the code point count, since each code point takes one or two units.
    points.reserve(static_cast<std::size_t>(units.length()));
    for (std::int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        points.push_back(static_cast<char32_t>(units.char32At(i)));
    return points;
}

std::u32string distinctCodePointsWhere(std::string_view text, const std::function<bool(char32_t)>& picked) {
    std::u32string distinct;
    for (const char32_t c : codePointsReadingMalformedAsReplacement(text)) {
        // Uniqueness is checked by a linear search of the points already kept, so the cost grows
        // with the number of distinct points.
        if (picked(c) && distinct.find(c) == std::u32string::npos)
            distinct.push_back(c);
    }
    return distinct;
}

bool isWellFormedUtf8(std::string_view text) {
    return codePointsOfUtf8(text).has_value();
}

} // namespace platform
