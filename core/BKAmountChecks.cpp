/*
 * Checks a typed amount: it stops at not-a-number or empty, and otherwise collects the zero and
 * length failures together.
 */
#include "core/BKAmountChecks.h"

#include "core/BKAmount.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"

#include <cstddef>

namespace {

constexpr std::size_t kLongestAmount = 15;

} // namespace

std::string BKAmountCheckFailures(std::string_view typed, BKZeroAmount zero) {
    const auto amount = BKAmount::fromText(typed);
    if (!amount)
        return BKLocalizedString(kBKAmountNotANumberKey);
    const std::string& digits = amount->digits();
    if (digits.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERAMOUNT");
    std::string failures;
    // LeadingZero refuses "05"; ExactlyZero passes it and refuses only "0".
    if (zero == BKZeroAmount::LeadingZero ? digits.front() == '0' : digits == "0")
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_AMOUNTNOTZERO"));
    // Sixteen zeros under LeadingZero fail both rules at once.
    if (digits.size() > kLongestAmount)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_AMOUNTLENGTH"));
    return failures;
}
