/*
 * Converts between the typed, stored and printed forms of an IBAN, holding only the 24 digits
 * after "IR" and adding the country code back when printing. Grouping puts "IR" in front before
 * splitting into fours. ownBankAccount rebuilds an IBAN from the trailing account digits and
 * accepts it only when everything after the check digits matches. failure reports the first broken
 * rule in a fixed order.
 */
#include "core/BKIBAN.h"

#include "core/BKAccountNumber.h"
#include "core/BKAccountRules.h"
#include "core/BKDigitText.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

namespace {

// The check digits stand before the bank's code.
constexpr std::size_t kBankCodePosition = 2;
constexpr std::size_t kBankCodeLength = 3;

} // namespace

BKIBAN BKIBAN::fromText(std::string_view text) {
    // Only an upper-case "IR" is dropped; "ir" stays and then fails the digit check.
    if (text.starts_with(kCountryCode))
        text.remove_prefix(kCountryCode.size());
    return BKIBAN(platform::withAsciiDigits(text));
}

BKIBAN BKIBAN::ofAccount(const BKAccountNumber& account) {
    return BKIBAN(ownAccountIBANDigits(account.digits()));
}

std::string BKIBAN::withCountryCode() const {
    return digits_.empty() ? std::string() : std::string(kCountryCode) + digits_;
}

std::string BKIBAN::grouped() const {
    return groupedText(digits_);
}

std::string BKIBAN::groupedText(std::string_view text) {
    std::string digits = platform::removingAll(platform::removingAll(text, " "), "-");
    if (std::string_view(digits).starts_with(kCountryCode))
        digits.erase(0, kCountryCode.size());
    // Putting "IR" back after stripping any copy makes the groups of four count from the "I"
    // whether or not the text had it. Nothing left gives "".
    return digits.empty() ? std::string() : groupDigitsByFour(std::string(kCountryCode) + digits, ' ');
}

std::string BKIBAN::groupedWithCountryCode() const {
    return groupDigitsByFour(withCountryCode(), '-');
}

std::string BKIBAN::bankCode() const {
    return platform::utf16Substring(digits_, kBankCodePosition, kBankCodeLength);
}

std::optional<std::string> BKIBAN::bankName() const {
    return BKLocalizedStringIfAny(bankCode() + ".title");
}

bool BKIBAN::endsWithAccount(const BKAccountNumber& account) const {
    return platform::utf16Length(digits_) == kDigitCount &&
           platform::utf16Substring(digits_, kDigitCount - BKAccountNumber::kLength,
                                    BKAccountNumber::kLength) == account.digits();
}

BKAccountNumber BKIBAN::ownBankAccount() const {
    if (digits_.size() != kDigitCount)
        return {};
    const auto account =
        BKAccountNumber::fromText(std::string_view(digits_).substr(kDigitCount - BKAccountNumber::kLength));
    const std::string its = ofAccount(account).digits();
    // Compares from the bank code onward, so the check digits are never compared. An invalid
    // account, or one whose IBAN is not 24 digits, gives the empty number.
    if (!account.isValid() || its.size() != kDigitCount ||
        its.compare(kBankCodePosition, std::string::npos, digits_, kBankCodePosition) != 0)
        return {};
    return account;
}

std::string BKIBAN::failure(BKIBANCheckDigits checkDigits, const BKNumberCheckTexts& texts) const {
    if (digits_.empty())
        return BKLocalizedString(texts.missing);
    if (digits_.size() != kDigitCount || !BKIsAsciiDigits(digits_))
        return BKLocalizedString(texts.wrongLength);
    if (checkDigits == BKIBANCheckDigits::Tested && !isIBANValid(digits_))
        return BKLocalizedString(texts.wrongNumber);
    return {};
}
