/*
 * Screens typed cheque values; each function gives one localised message or an empty string. The
 * amount check tests its rules in order and stops at the first that fails, so at most one message
 * comes back.
 */
#include "cheques_loans_insurance/BKChequeFormChecks.h"

#include "core/BKAmount.h"
#include "core/BKLocalization.h"

namespace {

// The bank takes amounts of fifteen digits at most.
constexpr std::size_t kLongestAmount = 15;

} // namespace

std::string BKChequeNumberCheckFailure(std::string_view chequeNumber) {
    return chequeNumber.empty() ? BKLocalizedString("APPLICATION_UI_PLEASEENTERCHEQUENUMBER") : std::string();
}

std::string BKChequeAmountCheckFailure(std::string_view typedAmount, BKChequeAmountLength length) {
    // Text that does not parse is refused before any digit rule is tried.
    const auto amount = BKAmount::fromText(typedAmount);
    if (!amount)
        return BKLocalizedString(kBKAmountNotANumberKey);
    const std::string& digits = amount->digits();
    if (digits.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERAMOUNT");
    if (digits.front() == '0')
        return BKLocalizedString("APPLICATION_UI_AMOUNTNOTZERO");
    // With Limited, 15 digits pass and 16 fail; Unlimited skips this rule.
    if (length == BKChequeAmountLength::Limited && digits.size() > kLongestAmount)
        return BKLocalizedString("APPLICATION_UI_AMOUNTLENGTH");
    return {};
}
