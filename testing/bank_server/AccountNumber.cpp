#include "testing/bank_server/AccountNumber.h"

#include <algorithm>
#include <array>
#include <string>

namespace test_bank {

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool hasValidCheckDigit(std::string_view accountNumber) {
    if (accountNumber.size() != 13 || !allDigits(accountNumber)) {
        return false;
    }
    static constexpr std::array<int, 12> weights{47, 43, 41, 37, 31, 29, 23, 19, 17, 13, 7, 5};
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += (accountNumber[i] - '0') * weights[i];
    }
    const int remainder = sum % 11;
    const int checkDigit = accountNumber[12] - '0';
    if (remainder == 0) {
        return checkDigit == 0;
    }
    if (remainder == 1) {
        int middle = 0;
        for (std::size_t i = 2; i <= 9; ++i) {
            middle = middle * 10 + (accountNumber[i] - '0');
        }
        return middle <= 5999 && checkDigit == 9;
    }
    return checkDigit == 11 - remainder;
}

bool isValidCardNumber(std::string_view cardNumber) {
    if (cardNumber.size() != 16 || !allDigits(cardNumber)) {
        return false;
    }
    int sum = 0;
    for (std::size_t i = 0; i < cardNumber.size(); ++i) {
        int digit = cardNumber[cardNumber.size() - 1 - i] - '0';
        if (i % 2 == 1) {
            digit *= 2;
            if (digit > 9) {
                digit -= 9;
            }
        }
        sum += digit;
    }
    return sum % 10 == 0;
}

bool isValidIbanDigits(std::string_view digits) {
    constexpr std::size_t kIbanDigits = 24;
    if (digits.size() != kIbanDigits || !allDigits(digits)) {
        return false;
    }
    int remainder = 0;
    const std::string rearranged = std::string(digits.substr(2)) + "182700";
    for (const char digit : rearranged) {
        remainder = (remainder * 10 + (digit - '0')) % 97;
    }
    return (digits[0] - '0') * 10 + (digits[1] - '0') == 98 - remainder;
}

} // namespace test_bank
