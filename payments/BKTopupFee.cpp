#include "payments/BKTopupFee.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t kLongestAmount = 15;
constexpr std::int64_t kWithFeePercent = 109;

} // namespace

std::optional<std::string> BKTopupTotalWithFee(std::string_view amount) {
    if (amount.empty() || amount.size() > kLongestAmount ||
        !std::all_of(amount.begin(), amount.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char digit : amount) {
        value = value * 10 + (digit - '0');
    }
    // Below 10^15, times 109 stays far inside 64 bits.
    return std::to_string(value * kWithFeePercent / 100);
}
