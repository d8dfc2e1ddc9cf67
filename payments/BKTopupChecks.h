#pragma once

#include "core/BKCardNumber.h"

#include <string>
#include <string_view>

// The card, its second password and the amount of a top-up as typed, in this order; the localised text
// of only the first failed rule ("" when all pass): the card's (BKCardNumber::failure: none, or anything
// but 16 digits; any bank's card passes), no password, a password of other than 5 to 12 characters, an amount
// that is not a number (BKAmount::fromText: "APPLICATION_UI_AMOUNTNOTANUMBER"), no amount, an amount starting
// "0", an amount of 16 digits or more. Lengths count UTF-16 units. The mobile number's rules are
// BKLocalMobileNumberFailure.
std::string BKTopupCardChainFailure(const BKCardNumber& card, std::string_view password,
                                    std::string_view typedAmount);
