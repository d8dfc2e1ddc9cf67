#include "core/BKAmount.h"

#include "core/BKCurrencyWording.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Text.h"

namespace {

bool isAmountSeparator(char16_t c) {
    return c == u',' || c == u'\u066C' || c == u'\u060C';
}

} // namespace

std::string BKAmount::withoutSeparators(std::string_view text) {
    std::u16string units = platform::toUtf16(text);
    std::erase_if(units, isAmountSeparator);
    return platform::toUtf8(units);
}

std::optional<BKAmount> BKAmount::fromText(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    // Bytes that are not UTF-8 read as U+FFFD, and a character beyond the first plane as a surrogate:
    // neither is a digit nor a separator, so either makes the text no number.
    for (const char16_t c : platform::toUtf16(text)) {
        if (isAmountSeparator(c))
            continue;
        const auto digit = platform::asciiDigitOf(c);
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

std::string BKGroupedAmountText(std::string_view text) {
    const auto amount = BKAmount::fromDigits(text);
    return amount ? amount->grouped() : std::string(text);
}

std::string BKAmount::worded(BKCurrencyWording& wording, std::string_view currency,
                             std::string_view sign) const {
    return wording.getAmountConsideringCurrencywithAndAnd(currency, digits_, sign);
}
