#pragma once

#include <string>
#include <string_view>

// The rules the cheque forms share. Each answers the localised text of the rule that fails, or "" when
// the value passes, so a form joins them in its own order into one alert.

// An empty cheque number.
std::string BKChequeNumberCheckFailure(std::string_view chequeNumber);

// How long an amount may be.
enum class BKChequeAmountLength {
    // Fifteen digits at most.
    Limited,
    // Any length.
    Unlimited,
};

// One message at most, on the amount as typed: text that is not a number (BKAmount::fromText:
// "APPLICATION_UI_AMOUNTNOTANUMBER"), an empty amount, an amount beginning with "0", or (Limited) one of
// 16 digits or more.
std::string BKChequeAmountCheckFailure(std::string_view typedAmount, BKChequeAmountLength length);
