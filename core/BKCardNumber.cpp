/*
 * Reads and checks card numbers. fromText turns typed digits into ASCII ones, the accessors slice
 * out the six-digit issuer prefix and the kind digit, and failure applies its rules in a fixed
 * order: empty, then length and digits, then the own-bank prefix.
 */
#include "core/BKCardNumber.h"

#include "core/BKAccountRules.h"
#include "core/BKDigitText.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"

namespace {

// Where a card's kind stands, and the kinds that mark a credit card.
constexpr std::size_t kCardKindPosition = 6;
// The digit at index 6, the seventh, marks a credit card when it is '2' or '3'.
constexpr std::string_view kCreditCardKinds = "23";

} // namespace

BKCardNumber BKCardNumber::fromText(std::string_view text) {
    return BKCardNumber(platform::withAsciiDigits(text));
}

bool BKCardNumber::isOwnBank() const {
    return digits_.starts_with(kOwnBankPrefix);
}

std::string BKCardNumber::issuerDigits() const {
    // The size guard keeps substr off a number shorter than the prefix; a number of exactly six
    // digits has issuer digits and an empty remainder.
    return digits_.size() < kIssuerLength ? std::string() : digits_.substr(0, kIssuerLength);
}

std::string BKCardNumber::digitsAfterIssuer() const {
    return digits_.size() < kIssuerLength ? std::string() : digits_.substr(kIssuerLength);
}

std::string BKCardNumber::issuerName() const {
    const std::string issuer = issuerDigits();
    return issuer.empty() ? std::string() : BKLocalizedString(issuer);
}

bool BKCardNumber::isCreditCard() const {
    // A number of six digits or fewer has no kind digit, so it is never a credit card.
    return digits_.size() > kCardKindPosition &&
           kCreditCardKinds.find(digits_[kCardKindPosition]) != std::string_view::npos;
}

std::string BKCardNumber::shown() const {
    return groupDigitsByFour(digits_, '-');
}

std::string BKCardNumber::failure(const BKNumberCheckTexts& texts, BKCardIssuer issuer) const {
    if (digits_.empty())
        return BKLocalizedString(texts.missing);
    // Length and content fail alike, so a 16-character entry holding a letter also gets
    // wrongLength; the own-bank rule only sees well-formed numbers.
    if (digits_.size() != kLength || !BKIsAsciiDigits(digits_))
        return BKLocalizedString(texts.wrongLength);
    if (issuer == BKCardIssuer::OwnBank && !isOwnBank())
        return notOwnBankText();
    return {};
}

std::string BKCardNumber::notOwnBankText() {
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_BELONGCARDNUMBER"), {BKOwnBankName()});
}
