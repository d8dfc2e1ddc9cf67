/*
 * Implements the loan forms' shared checks, each returning localised failure text. The loan number
 * stops at its first failed rule. The amount check gathers its failures and then compares the
 * amount against the debt using BKLeadingAmount, and BKIsCivilParticipationLoan decides whether
 * paying the whole debt is allowed.
 */
#include "cheques_loans_insurance/BKLoanFormChecks.h"

#include "core/BKAccountRules.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

#include <limits>

// The rules run in order and return at the first failure, so a number that is both too short and
// wrongly checked reports only its length.
std::string BKLoanNumberFailure(std::string_view loanNumber, BKLoanNumberPrefix prefix) {
    if (loanNumber.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEFACILITIESNUMBER");
    // The length counts UTF-16 units, not bytes.
    if (platform::utf16Length(loanNumber) != kBKLoanNumberLength)
        return BKLocalizedString("APPLICATION_UI_PLEASEFACILITIESNUMBERLENGTH");
    if (!isLoanNumberValid(loanNumber))
        return BKLocalizedString("APPLICATION_UI_WRONGPLEASEFACILITIESNUMBER");
    // front is read only after the length test has ruled out an empty number.
    if (prefix == BKLoanNumberPrefix::OwnBank && loanNumber.front() != '6')
        return BKLocalizedString("APPLICATION_UI_SIXFACILITIESNUMBER");
    return {};
}

std::string BKLoanAmountFailures(std::string_view typedAmount, const BKAmount& remainingDebt,
                                 std::string_view loanNumber) {
    // If the text does not parse, only that failure is returned and none of the rules below run.
    const auto amount = BKAmount::fromText(typedAmount);
    if (!amount)
        return BKLocalizedString(kBKAmountNotANumberKey);
    const std::string& digits = amount->digits();
    std::string failures;
    // else-if keeps an empty amount from also being reported as a leading zero.
    if (digits.empty())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASEENTERAMOUNT"));
    else if (digits.front() == '0')
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_AMOUNTNOTZERO"));
    // The debt comparison runs even after a failure above. An empty amount reads as 0, so it never
    // exceeds the debt.
    const std::int64_t paid = BKLeadingAmount(digits);
    const std::int64_t debt = BKLeadingAmount(remainingDebt.digits());
    // With a debt of 500 and 500 paid, a loan numbered "66…" passes, while any other loan fails
    // with "APPLICATION_UI_AMOUNTNOTBIGGEROREQUAL".
    if (BKIsCivilParticipationLoan(loanNumber)) {
        if (paid > debt)
            BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_AMOUNT_NOT_BIGGER_THAN_TOTAL_DEBT"));
    } else if (paid >= debt) {
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_AMOUNTNOTBIGGEROREQUAL"));
    }
    return failures;
}

std::int64_t BKLeadingAmount(std::string_view digits) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const char c : digits) {
        // Reading stops at the first character that is not a digit, so "12a3" gives 12.
        if (c < '0' || c > '9')
            break;
        const int digit = c - '0';
        // value * 10 + digit stays at or below kLargest exactly when value is at most (kLargest -
        // digit) / 10, so overflow is caught before the multiplication happens.
        if (value > (kLargest - digit) / 10)
            return kLargest;
        value = value * 10 + digit;
    }
    return value;
}

bool BKIsCivilParticipationLoan(std::string_view loanNumber) {
    // Only the first two characters decide. An empty or one-character number is not a
    // civil-participation loan.
    return loanNumber.starts_with("66");
}
