#pragma once

#include "core/BKAmount.h"

#include <cstdint>
#include <string>
#include <string_view>

// The checks the loan forms share. Each answers the localised texts of its failed rules joined without
// separator, "" when all pass, so that a form appends them to its one alert in its own order. Lengths
// count UTF-16 units.

// The length of a loan number.
inline constexpr std::size_t kBKLoanNumberLength = 13;

// Whether a loan number must name a loan of the own bank (first digit "6") to pass.
enum class BKLoanNumberPrefix { Any, OwnBank };

// The loan number, the first rule that fails: empty gives "APPLICATION_UI_PLEASEFACILITIESNUMBER", a
// length other than 13 "APPLICATION_UI_PLEASEFACILITIESNUMBERLENGTH", a wrong check digit
// "APPLICATION_UI_WRONGPLEASEFACILITIESNUMBER", and, when `prefix` asks for it, a first digit other than
// "6" "APPLICATION_UI_SIXFACILITIESNUMBER".
std::string BKLoanNumberFailure(std::string_view loanNumber, BKLoanNumberPrefix prefix);

// An amount paid on a loan, as typed, against the loan's remaining debt: text that is not a number
// (BKAmount::fromText) gives "APPLICATION_UI_AMOUNTNOTANUMBER" alone. Otherwise empty gives
// "APPLICATION_UI_PLEASEENTERAMOUNT", a leading "0" "APPLICATION_UI_AMOUNTNOTZERO"; then, whatever came
// before, the amounts are compared. A civil-participation loan (number beginning "66") may be paid off
// whole, so only more than the debt gives "APPLICATION_UI_AMOUNT_NOT_BIGGER_THAN_TOTAL_DEBT"; any other
// loan must stay below its debt, and the debt or more gives "APPLICATION_UI_AMOUNTNOTBIGGEROREQUAL".
std::string BKLoanAmountFailures(std::string_view typedAmount, const BKAmount& remainingDebt,
                                 std::string_view loanNumber);

// An amount's leading digits as a number: nothing read gives 0, more than the type holds its largest
// value, so an overlong amount is never taken for a small one.
std::int64_t BKLeadingAmount(std::string_view digits);

// Whether a loan number names a civil-participation loan.
bool BKIsCivilParticipationLoan(std::string_view loanNumber);
