#pragma once

#include <string>
#include <string_view>

#include <unicode/unistr.h>

namespace platform {

// UTF-8 to ICU's UTF-16 string; malformed input becomes U+FFFD. Texts longer than ICU can index
// (2^31 - 1 bytes) are cut there rather than misread.
icu::UnicodeString unicodeFromUtf8(std::string_view text);

// ICU's UTF-16 string to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8FromUnicode(const icu::UnicodeString& units);

} // namespace platform
