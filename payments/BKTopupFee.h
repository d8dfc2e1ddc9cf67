#pragma once

#include "core/BKAmount.h"

#include <optional>

// What a top-up costs with its fee: the amount times 109 / 100, the fraction cut ("100000" gives
// "109000", "50001" gives "54501"). Worked in 64-bit integers, so every amount the top-up forms accept
// (1 to 15 digits) comes out exact. Nothing for an empty amount or one of more than 15 digits.
std::optional<BKAmount> BKTopupTotalWithFee(const BKAmount& amount);
