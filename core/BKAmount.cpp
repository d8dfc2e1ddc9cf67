#include "core/BKAmount.h"

#include "core/BKCurrencyWording.h"
#include "core/BKReplyFields.h"

#include <cstdint>

namespace {

// The next character of UTF-8 text as a code point, advancing `at`; nothing for a byte sequence that
// is not well-formed UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - at < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    at += length;
    return value;
}

constexpr char32_t kArabicThousandsSeparator = 0x066C;

// The ASCII digit a character stands for, or nothing.
std::optional<char> digitOf(char32_t c) {
    for (const char32_t zero : {U'0', U'\u06F0', U'\u0660'}) {
        if (c >= zero && c <= zero + 9)
            return static_cast<char>('0' + (c - zero));
    }
    return std::nullopt;
}

} // namespace

std::optional<BKAmount> BKAmount::fromText(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = nextCodePoint(text, at);
        if (!c)
            return std::nullopt;
        if (*c == U',' || *c == kArabicThousandsSeparator)
            continue;
        const auto digit = digitOf(*c);
        if (!digit)
            return std::nullopt;
        digits.push_back(*digit);
    }
    return BKAmount(std::move(digits));
}

std::optional<BKAmount> BKAmount::fromDigits(std::string_view digits) {
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return BKAmount(std::string(digits));
}

std::string BKAmount::grouped() const {
    return groupThousands(digits_);
}

std::string BKAmount::worded(BKCurrencyWording& wording, std::string_view currency,
                             std::string_view sign) const {
    return wording.getAmountConsideringCurrencywithAndAnd(currency, digits_, sign);
}
