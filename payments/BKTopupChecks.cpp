/*
 * Checks a typed top-up's card, second password and amount in a fixed order and returns the first
 * failure's localised text, or an empty string when all pass.
 */
#include "payments/BKTopupChecks.h"

#include "core/BKAmount.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

namespace {

constexpr std::size_t kShortestSecondPassword = 5;
constexpr std::size_t kLongestSecondPassword = 12;
constexpr std::size_t kTooManyAmountDigits = 16;

} // namespace

std::string BKTopupCardChainFailure(const BKCardNumber& card, std::string_view password,
                                    std::string_view typedAmount) {
    // The card's own failure text wins over every later rule.
    if (auto failure = card.failure(); !failure.empty())
        return failure;
    if (password.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    // Length counts UTF-16 units, so "1234" fails at 4 and "123456789012" passes at 12.
    const std::size_t passwordLength = platform::utf16Length(password);
    if (passwordLength < kShortestSecondPassword || passwordLength > kLongestSecondPassword)
        return BKLocalizedString("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    const auto amount = BKAmount::fromText(typedAmount);
    if (!amount)
        return BKLocalizedString(kBKAmountNotANumberKey);
    const std::string& digits = amount->digits();
    if (digits.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERAMOUNT");
    // A leading zero is refused, so "0500" fails here even though it reads as a number.
    if (digits.front() == '0')
        return BKLocalizedString("APPLICATION_UI_AMOUNTNOTZERO");
    // Sixteen or more digits fail, so the longest accepted amount has 15 digits, the limit
    // BKTopupTotalWithFee needs.
    if (digits.size() >= kTooManyAmountDigits)
        return BKLocalizedString("APPLICATION_UI_AMOUNTLENGTH");
    return {};
}
