#include "platform/foundation/UnicodeText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

} // namespace platform
