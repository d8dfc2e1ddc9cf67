#pragma once

#include "core/BKCardNumber.h"

#include <string>
#include <string_view>

// The checks of the cardless withdrawal form. Each answers the localised text of its failed rule ("" when
// all pass). Lengths count UTF-16 units.

// ATMs pay out this amount and its multiples only.
inline constexpr int kBKATMTicketAmountStep = 50000;

// The card, its second password and the amount as typed, in this order; only the first failed rule is
// told: the card's, which must be one of the bank's own (BKCardNumber::failure: none, anything but 16
// digits, another bank's card), no password, a password of other than 5 to 12
// characters, an amount that is not a number (BKAmount::fromText; kBKAmountNotANumberKey), and on its
// digits: no amount, an amount starting "0", an amount of 16 digits or more, and an amount that is not a
// whole multiple of 50000 of at least 50000 ("APPLICATION_UI_ATM_AMOUNT").
std::string BKATMTicketCardChainFailure(const BKCardNumber& card, std::string_view password,
                                        std::string_view amount);

// Whether the amount's leading digits make at least 50000 and a whole multiple of it. The value is never
// parsed with a throwing conversion: the size test takes a value beyond 32 bits as the largest 32-bit
// value, and the multiple test the digits' full value.
bool BKIsATMTicketAmount(std::string_view amount);

// The mobile number's rules are those of every local mobile number: ui/BKLocalMobileNumber.h.
