/*
 * Check-digit rules the test bank uses to accept account, loan, card and IBAN numbers. Account and
 * loan numbers share a weighted sum of the first twelve digits modulo 11. Cards use the
 * alternate-doubling sum modulo 10, and IBAN digits a remainder modulo 97.
 */
#include "testing/bank_server/AccountNumber.h"

#include <algorithm>
#include <array>
#include <string>

namespace test_bank {

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The weighted sum of a 13-digit number's first twelve digits, modulo 11; -1 for any other text.
int weightedRemainder(std::string_view number) {
    if (number.size() != 13 || !allDigits(number)) {
        return -1;
    }
    // The weights pair with digits 0 to 11, and digit 12 is the check digit. The weights add up to
    // 312, so the largest sum is 9 × 312 = 2808.
    static constexpr std::array<int, 12> weights{47, 43, 41, 37, 31, 29, 23, 19, 17, 13, 7, 5};
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += (number[i] - '0') * weights[i];
    }
    return sum % 11;
}

} // namespace

bool hasValidCheckDigit(std::string_view accountNumber) {
    const int remainder = weightedRemainder(accountNumber);
    if (remainder < 0) {
        return false;
    }
    const int checkDigit = accountNumber[12] - '0';
    // A remainder of 0 needs check digit 0; otherwise the digit must be 11 − remainder, so a
    // remainder of 3 needs 8.
    if (remainder == 0) {
        return checkDigit == 0;
    }
    // A remainder of 1 would need the two-digit 10, so 9 is accepted instead, but only when digits
    // 2 to 9, read as a number, are at most 5999.
    if (remainder == 1) {
        int middle = 0;
        for (std::size_t i = 2; i <= 9; ++i) {
            middle = middle * 10 + (accountNumber[i] - '0');
        }
        return middle <= 5999 && checkDigit == 9;
    }
    return checkDigit == 11 - remainder;
}

bool isValidLoanNumber(std::string_view loanNumber) {
    const int remainder = weightedRemainder(loanNumber);
    // Loan numbers have no exception for a remainder of 1: every such number is rejected.
    if (remainder < 0 || remainder == 1) {
        return false;
    }
    return loanNumber[12] - '0' == (remainder == 0 ? 0 : 11 - remainder);
}

bool isValidCardNumber(std::string_view cardNumber) {
    if (cardNumber.size() != 16 || !allDigits(cardNumber)) {
        return false;
    }
    int sum = 0;
    for (std::size_t i = 0; i < cardNumber.size(); ++i) {
        int digit = cardNumber[cardNumber.size() - 1 - i] - '0';
        // Counting from the right, every second digit is doubled, and a two-digit result loses 9,
        // e.g. 7 → 14 → 5.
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
    // The two check digits move to the end behind a fixed six-digit tail. The number is then
    // reduced one digit at a time modulo 97, so the running value stays below 970 and never
    // overflows.
    const std::string rearranged = std::string(digits.substr(2)) + "182700";
    for (const char digit : rearranged) {
        remainder = (remainder * 10 + (digit - '0')) % 97;
    }
    // The first two digits must equal 98 minus the remainder; a remainder of 60 needs check digits
    // 38.
    return (digits[0] - '0') * 10 + (digits[1] - '0') == 98 - remainder;
}

} // namespace test_bank
