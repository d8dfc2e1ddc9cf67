#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/unistr.h>

namespace platform {

// UTF-8 to ICU's UTF-16 string; malformed input becomes U+FFFD. Texts longer than ICU can index
// (2^31 - 1 bytes) are cut there rather than misread.
icu::UnicodeString unicodeFromUtf8(std::string_view text);

// ICU's UTF-16 string to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8FromUnicode(const icu::UnicodeString& units);

// Whether the bytes are well-formed UTF-8 (no stray continuation bytes, no overlong forms, no surrogates).
bool isWellFormedUtf8(std::string_view text);

// The code points of UTF-8 text read as unicodeFromUtf8 reads it: malformed input becomes U+FFFD.
std::u32string codePointsReadingMalformedAsReplacement(std::string_view text);

// The code points of UTF-8 text, read so, that `picked` picks: each once, in the order they first appear.
std::u32string distinctCodePointsWhere(std::string_view text, const std::function<bool(char32_t)>& picked);

// The code points of well-formed UTF-8 text; nothing when the text is not well formed.
std::optional<std::u32string> codePointsOfUtf8(std::string_view text);

} // namespace platform
