/*
 * Computes a top-up's total with its fee in whole 64-bit integer arithmetic.
 */
#include "payments/BKTopupFee.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::size_t kLongestAmount = 15;
constexpr std::int64_t kWithFeePercent = 109;

} // namespace

std::optional<BKAmount> BKTopupTotalWithFee(const BKAmount& amount) {
    const std::string& digits = amount.digits();
    // An empty amount or one over 15 digits has no total.
    if (digits.empty() || digits.size() > kLongestAmount)
        return std::nullopt;
    std::int64_t value = 0;
    // Builds the value digit by digit; "50001" becomes 50001, then 50001 × 109 = 5450109, and
    // dividing by 100 gives 54501.
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    // Below 10^15, times 109 stays far inside 64 bits.
    return BKAmount::fromDigits(std::to_string(value * kWithFeePercent / 100));
}
