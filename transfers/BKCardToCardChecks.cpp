/*
 * Implements the two card-to-card checks. The form check stops at the first failing rule and
 * returns its text, while the confirmation check runs every rule and joins the texts of all that
 * fail. Lengths go through platform::utf16Length and values through leadingValue, so "7a" reads as
 * 7 and "ab" as 0.
 */
#include "transfers/BKCardToCardChecks.h"

#include "core/BKAmount.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

#include <cstddef>

namespace {

// Up to 15 digits pass and 16 fail; this is tested after the leading-zero rule.
constexpr std::size_t kLongestAmount = 15;
constexpr std::size_t kShortestCvv2 = 3;
constexpr std::size_t kYearLength = 2;
constexpr std::size_t kShortestSecondPassword = 5;
constexpr std::size_t kLongestSecondPassword = 12;
// Two-digit expiry years that no card carries: the years from 11 to 92 of the century.
constexpr int kFirstRefusedYear = 11;
constexpr int kLastRefusedYear = 92;
constexpr int kLastMonth = 12;

// The number the text's leading digits make (0 when it starts with none); long texts cannot overflow.
int leadingValue(std::string_view text) {
    int value = 0;
    for (char c : text) {
        // Stops at the first non-digit. The cap is tested before multiplying, so the largest
        // result is 1000 * 10 + 9 = 10009, well inside int. For example, "12/" gives 12.
        if (c < '0' || c > '9' || value > 1000)
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string BKCardToCardFormFailure(const BKCardNumber& sourceCard, const BKCardNumber& destinationCard,
                                    std::string_view amount) {
    // Source card first, so when both cards are bad only the source's failure is reported.
    if (auto failure = sourceCard.failure(); !failure.empty())
        return failure;
    if (auto failure = destinationCard.failure(); !failure.empty())
        return failure;
    // Unset means the text is not a number; set but with empty digits means nothing was typed.
    const auto typed = BKAmount::fromText(amount);
    if (!typed)
        return BKLocalizedString(kBKAmountNotANumberKey);
    const std::string& digits = typed->digits();
    if (digits.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERAMOUNT");
    if (digits.front() == '0')
        return BKLocalizedString("APPLICATION_UI_AMOUNTNOTZERO");
    if (digits.size() > kLongestAmount)
        return BKLocalizedString("APPLICATION_UI_AMOUNTLENGTH");
    return {};
}

std::string BKCardToCardConfirmationFailures(const BKCardToCardSecrets& secrets, bool ownBankDestination) {
    std::string failures;
    // Each failing rule appends its localised text through BKAppendFailure, so several failures
    // are reported together.
    const auto fail = [&failures](std::string_view key) {
        BKAppendFailure(failures, BKLocalizedString(key));
    };
    // An empty CVV2 reports only that it is missing, not its length as well.
    if (secrets.cvv2.empty())
        fail("APPLICATION_UI_ENTERCVV2");
    else if (platform::utf16Length(secrets.cvv2) < kShortestCvv2)
        fail("APPLICATION_UI_ENTERCVV2LENGTH");
    // A destination at the own bank skips the expiry date altogether.
    if (!ownBankDestination) {
        const std::size_t yearLength = platform::utf16Length(secrets.year);
        const int year = leadingValue(secrets.year);
        if (secrets.year.empty())
            fail("APPLICATION_UI_ENTERYEAR");
        else if (yearLength < kYearLength)
            fail("APPLICATION_UI_ENTERYEARLENGTH");
        else if (yearLength == kYearLength && year >= kFirstRefusedYear && year <= kLastRefusedYear)
            fail("APPLICATION_UI_YEAR");
        const int month = leadingValue(secrets.month);
        if (secrets.month.empty())
            fail("APPLICATION_UI_ENTERMONTH");
        else if (month < 1 || month > kLastMonth)
            fail("APPLICATION_UI_MONTH");
    }
    const std::size_t pinLength = platform::utf16Length(secrets.pin2);
    if (secrets.pin2.empty())
        fail("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    else if (pinLength < kShortestSecondPassword || pinLength > kLongestSecondPassword)
        fail("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    return failures;
}
