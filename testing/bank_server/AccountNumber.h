#pragma once

#include <string_view>

namespace test_bank {

// The first two digits of a current account's number, the kind a cheque book and an insurance premium
// are drawn on.
inline constexpr std::string_view kCurrentAccountPrefix = "01";

// True when the text is 13 decimal digits whose last digit is the bank's check digit for the first
// twelve. The bank keeps its own copy of the rule so that its data set is checked independently of the
// client that later checks the same numbers.
bool hasValidCheckDigit(std::string_view accountNumber);

// The same rule for a loan number, except that remainder 1 of the weighted sum is never valid.
bool isValidLoanNumber(std::string_view loanNumber);

// True when the text is 16 decimal digits that pass the Luhn check, as every card number does.
bool isValidCardNumber(std::string_view cardNumber);

// True when the text is the 24 digits of an IBAN after "IR" whose first two are its check digits: the
// other 22 followed by "1827" (the letters I and R) and "00", taken modulo 97, leave 98 minus them.
bool isValidIbanDigits(std::string_view digits);

} // namespace test_bank
