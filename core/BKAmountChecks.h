#pragma once

#include <string>
#include <string_view>

// Which amounts a form calls zero: any that starts with "0", or only "0" itself (so "05" passes).
enum class BKZeroAmount { LeadingZero, ExactlyZero };

// The checks of an amount field, on what was typed (BKAmount::fromText reads it): text that is not a
// number gives "APPLICATION_UI_AMOUNTNOTANUMBER" alone; otherwise an empty amount gives
// "APPLICATION_UI_PLEASEENTERAMOUNT", and a zero amount (by `zero`) "APPLICATION_UI_AMOUNTNOTZERO"
// and, independently, 16 digits or more "APPLICATION_UI_AMOUNTLENGTH" (at most 15 digits go). The
// localised texts of the failed rules are joined in that order; "" when all pass.
std::string BKAmountCheckFailures(std::string_view typed, BKZeroAmount zero = BKZeroAmount::LeadingZero);
