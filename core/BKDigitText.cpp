#include "core/BKDigitText.h"

#include "platform/foundation/Text.h"

#include <algorithm>

std::optional<char> BKAsciiDigitOf(char16_t c) {
    for (const char16_t zero : {u'0', u'\u06F0', u'\u0660'}) {
        if (c >= zero && c <= zero + 9)
            return static_cast<char>('0' + (c - zero));
    }
    return std::nullopt;
}

std::string BKWithAsciiDigits(std::string_view text) {
    if (BKIsAsciiDigits(text))
        return std::string(text);
    std::u16string units = platform::toUtf16(text);
    for (char16_t& c : units) {
        if (const auto digit = BKAsciiDigitOf(c))
            c = static_cast<char16_t>(*digit);
    }
    return platform::toUtf8(units);
}

bool BKIsAsciiDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
