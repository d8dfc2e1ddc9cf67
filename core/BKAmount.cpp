#include "core/BKAmount.h"

#include "core/BKCurrencyWording.h"
#include "core/BKDigitText.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Text.h"

namespace {

constexpr char16_t kArabicThousandsSeparator = 0x066C;

} // namespace

std::optional<BKAmount> BKAmount::fromText(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    // Bytes that are not UTF-8 read as U+FFFD, and a character beyond the first plane as a surrogate:
    // neither is a digit nor a separator, so either makes the text no number.
    for (const char16_t c : platform::toUtf16(text)) {
        if (c == u',' || c == kArabicThousandsSeparator)
            continue;
        const auto digit = BKAsciiDigitOf(c);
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
