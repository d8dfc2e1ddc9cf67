#pragma once

#include <optional>
#include <string>
#include <string_view>

// Rules of the bank's 13-digit account and loan numbers and of the national IBAN ("IR", two check
// digits, a basic bank account number of 22 digits). Pure functions that never fail loudly: a number that
// does not fit gives false or "", whatever was typed. Texts are UTF-8; lengths and positions count UTF-16
// code units, and bytes that are not valid UTF-8 read as U+FFFD.

// True when the text is 13 decimal digits whose last digit is the right check digit for the first
// twelve, weighted 47, 43, 41, 37, 31, 29, 23, 19, 17, 13, 7 and 5. Remainder 0 of the weighted sum by
// 11 needs check digit 0; remainder r from 2 to 10 needs 11 - r; remainder 1 needs 9 and is allowed only
// while digits 2 to 9 read as a number are at most 5999.
bool isAccountNumberValid(std::string_view accountNumber);

// The same check for a loan number, except that remainder 1 is never valid.
bool isLoanNumberValid(std::string_view loanNumber);

// The text with `separator` before every character whose position, from 0, is a non-zero multiple of 4:
// ("1234567890", '-') gives "1234-5678-90".
std::string groupDigitsByFour(std::string_view text, char separator);

// The text preceded by as many "0" as make it `width` characters long; a text at or over the width comes
// back unchanged.
std::string padLeftWithZeros(std::string_view text, std::size_t width);

// The remainder, 0 to 96, of the number formed by `digits` followed by "182700" ("IR" and check digits
// "00"), divided by 97; `digits` may be of any length, the empty text included. Returns -1 when `digits`
// holds anything but ASCII decimal digits: callers treat that as an invalid number.
int ibanMod97(std::string_view digits);

// The 24 digits after "IR" of the IBAN of one of the bank's own account numbers, or "" when the number
// is not a valid 13-digit account number or begins with neither "0" nor "6" (only those kinds have an
// IBAN).
std::string ownAccountIBANDigits(std::string_view accountNumber);

// The IBAN of one of the bank's own account numbers in its shown form, 26 characters in groups of four
// joined by "-" ("IR12-0470-..."), or "" when the number is not a valid 13-digit account number or
// begins with neither "0" nor "6" (only those kinds have an IBAN).
std::string getIBANAccountQTMPLV(std::string_view accountNumber);

// True when the text is 24 ASCII digits (what follows "IR" in a typed IBAN) and its first two agree with
// the check digits computed from the other 22. Any other text gives false.
bool isIBANValid(std::string_view ibanDigits);

// The 18 digits that follow the bank code and kind digit in the basic account number of `bankCode`'s
// account, built by that bank's rule from the account and its branch code, or "" when the bank code is
// unknown or the account does not fit the rule. A branch code counts as given when it is present, not
// empty and holds a digit other than "0"; one bank's rule asks only that it be present and not empty.
std::string getIBANAccountAndBranchCodeAndBin(std::string_view account,
                                              std::optional<std::string_view> branchCode,
                                              std::string_view bankCode);
