#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a top-up costs with its fee: the amount times 109 / 100, the fraction cut, as plain digits
// ("100000" gives "109000", "50001" gives "54501"). Worked in 64-bit integers, so every amount the top-up
// forms accept (1 to 15 digits) comes out exact. Nothing for an empty amount, one with a character other
// than a digit, or one of more than 15 digits.
std::optional<std::string> BKTopupTotalWithFee(std::string_view amount);
