/*
 * Turns ASCII digit strings into characters whose values are two-digit numbers from 0 to 99. The
 * marked form puts a "0" in front of an odd count and prefixes "p", or prefixes "u" for an even
 * count.
 */
#include "testing/bank_server/DigitPacking.h"

namespace test_bank {

std::optional<std::string> packDigitPairs(std::string_view digits) {
    if (digits.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string packed;
    packed.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const char high = digits[i];
        const char low = digits[i + 1];
        if (high < '0' || high > '9' || low < '0' || low > '9') {
            return std::nullopt;
        }
        // "12" gives the char with value 12; the largest value, 99, fits in a char.
        packed.push_back(static_cast<char>((high - '0') * 10 + (low - '0')));
    }
    return packed;
}

std::optional<std::string> packMarkedDigitPairs(std::string_view digits) {
    const bool odd = digits.size() % 2 != 0;
    // "123" is packed as "0123", giving values 1 and 23 behind "p". "" gives "u".
    auto packed = odd ? packDigitPairs("0" + std::string(digits)) : packDigitPairs(digits);
    if (!packed) {
        return std::nullopt;
    }
    return (odd ? "p" : "u") + *packed;
}

} // namespace test_bank
