/*
 * Checks the cardless withdrawal form's card, second password and amount in a fixed order and
 * returns the localised text of the first rule that fails, or an empty string when all pass. The
 * amount goes through BKAmount::fromText, then its digits are tested, last by BKIsATMTicketAmount,
 * which reads the digits by hand so that no conversion can throw or overflow.
 */
#include "cards/BKATMTicketChecks.h"

#include "core/BKAmount.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t kShortestSecondPassword = 5;
constexpr std::size_t kLongestSecondPassword = 12;
constexpr std::size_t kTooManyAmountDigits = 16;

std::string localized(std::string_view key) {
    return BKLocalizedString(key);
}

} // namespace

// Reading stops at the first non-digit: "150000" gives 150000, at least 50000 and 150000 mod 50000
// = 0, so true; "75000" leaves 25000, so false; "" or "abc" gives 0, which is below the step, so
// false.
bool BKIsATMTicketAmount(std::string_view amount) {
    // The leading digits, read without a conversion that could throw or overflow: the 32-bit value
    // stops at its largest, the full value is kept as a double (exact for the 15 digits the form lets
    // through).
    constexpr std::int64_t kLargest32 = std::numeric_limits<std::int32_t>::max();
    std::int64_t clamped = 0;
    double full = 0;
    for (char c : amount) {
        if (c < '0' || c > '9')
            break;
        const int digit = c - '0';
        // The min keeps `clamped` at most 2147483647, so the next `clamped * 10 + digit` always
        // fits in 64 bits however many digits follow.
        clamped = std::min(kLargest32, clamped * 10 + digit);
        full = full * 10 + digit;
    }
    return clamped >= kBKATMTicketAmountStep && std::fmod(full, kBKATMTicketAmountStep) == 0.0;
}

std::string BKATMTicketCardChainFailure(const BKCardNumber& card, std::string_view password,
                                        std::string_view amount) {
    // Each rule returns at once, so only the first failure is told; the card comes first, so a bad
    // card hides every later rule.
    if (auto failure = card.failure(kBKCardNumberTexts, BKCardIssuer::OwnBank); !failure.empty())
        return failure;
    if (password.empty())
        return localized("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    // Counted in UTF-16 units: a 4-unit password fails, and so does a 13-unit one.
    const std::size_t passwordLength = platform::utf16Length(password);
    if (passwordLength < kShortestSecondPassword || passwordLength > kLongestSecondPassword)
        return localized("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    const auto typed = BKAmount::fromText(amount);
    if (!typed)
        return localized(kBKAmountNotANumberKey);
    const std::string& digits = typed->digits();
    if (digits.empty())
        return localized("APPLICATION_UI_PLEASEENTERAMOUNT");
    // A leading zero is refused before the multiple test, so "050000" never reaches it.
    if (digits.front() == '0')
        return localized("APPLICATION_UI_AMOUNTNOTZERO");
    // Only 15 digits or fewer get past this, which keeps the double in BKIsATMTicketAmount exact.
    if (digits.size() >= kTooManyAmountDigits)
        return localized("APPLICATION_UI_AMOUNTLENGTH");
    if (!BKIsATMTicketAmount(digits))
        return localized("APPLICATION_UI_ATM_AMOUNT");
    return {};
}
