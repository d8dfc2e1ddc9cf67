/*
 * Wraps an account number whose Persian and Arabic-Indic digits were made ASCII. The digit check
 * is left to isAccountNumberValid, and failure localises the first rule that fails.
 */
#include "core/BKAccountNumber.h"

#include "core/BKAccountRules.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

namespace {

constexpr std::size_t kCurrencyPosition = 10;
constexpr std::size_t kCurrencyLength = 2;

} // namespace

BKAccountNumber BKAccountNumber::fromText(std::string_view text) {
    return BKAccountNumber(platform::withAsciiDigits(text));
}

bool BKAccountNumber::isValid() const {
    return isAccountNumberValid(digits_);
}

std::string BKAccountNumber::failure(const BKNumberCheckTexts& texts) const {
    if (digits_.empty())
        return BKLocalizedString(texts.missing);
    // Length counts UTF-16 units, so 13 characters holding a letter pass this test and fail as a
    // wrong number.
    if (platform::utf16Length(digits_) != kLength)
        return BKLocalizedString(texts.wrongLength);
    if (!isValid())
        return BKLocalizedString(texts.wrongNumber);
    return {};
}

std::string BKAccountNumber::currency() const {
    // Characters 11 and 12, counted from 1; a shorter number gives whatever part of them it
    // reaches, down to "".
    return platform::utf16Substring(digits_, kCurrencyPosition, kCurrencyLength);
}
