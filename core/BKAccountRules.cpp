/*
 * Implements the account, loan and IBAN number rules. The two 13-digit checks share weigh, which
 * refuses any text that is not 13 ASCII digits before summing; they differ only in how remainder 1
 * is treated. IBAN digits come from a basic account number: getIBANAccountAndBranchCodeAndBin
 * picks a per-bank rule from a fixed table and dispatches to helpers that each pad to 18
 * characters or give "". ownAccountIBANDigits puts the bank code and kind digit in front, and
 * twoDigitIbanCheck derives the check digits through ibanMod97. No state is shared; every function
 * depends only on its arguments.
 */
#include "core/BKAccountRules.h"
#include "core/BKAccountNumber.h"
#include "core/BKDigitText.h"
#include "core/BKOwnBank.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/foundation/UnicodeText.h"

#include <unicode/unistr.h>

namespace {

// True when any digit 1 to 9 appears, so a branch code of only zeros such as "000" counts as not
// given.
bool holdsNonZeroDigit(std::string_view text) {
    return text.find_first_of("123456789") != std::string_view::npos;
}

// What weigh finds in a 13-digit number, kept apart so the account and loan checks can apply their
// own remainder-1 rules.
struct CheckedNumber {
    int remainder;  // weighted sum of the first twelve digits modulo 11
    int checkDigit; // the thirteenth digit
    int middle;     // digits 2 to 9 read as one number
};

// Weighs a 13-digit number; nothing when the text is not 13 ASCII digits.
std::optional<CheckedNumber> weigh(std::string_view number) {
    // The weights sum to 312, so the sum is at most 2808 and middle at most 99999999; both fit in
    // int.
    constexpr std::array<int, 12> weights = {47, 43, 41, 37, 31, 29, 23, 19, 17, 13, 7, 5};
    if (number.size() != BKAccountNumber::kLength || !BKIsAsciiDigits(number)) {
        return std::nullopt;
    }
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i] * (number[i] - '0');
    }
    int middle = 0;
    // Positions 2 to 9 counted from 0, the third to tenth characters: for "0012345678901" middle
    // is 12345678.
    for (std::size_t i = 2; i <= 9; ++i) {
        middle = middle * 10 + (number[i] - '0');
    }
    return CheckedNumber{sum % 11, number[12] - '0', middle};
}

bool checkDigitAgrees(const CheckedNumber& number) {
    // Remainder r from 2 to 10 needs 11 - r, so r = 3 needs 8; remainder 1 would need 10, which no
    // digit is, so the callers settle it before coming here.
    return number.remainder == 0 ? number.checkDigit == 0 : number.checkDigit == 11 - number.remainder;
}

std::string twoDigitIbanCheck(std::string_view basicAccountNumber) {
    // ibanMod97 of the basic number with "IR00" after it is 0 to 96, so 98 minus it is 2 to 98,
    // padded to two places: a remainder of 95 gives "03".
    return padLeftWithZeros(std::to_string(98 - ibanMod97(basicAccountNumber)), 2);
}

// Pieces of the basic-account-number rules, on UTF-16 code units.
using Units = icu::UnicodeString;

Units padded(const Units& text, int32_t width) {
    Units result(text);
    // padLeading leaves a text at or beyond the width as it is; the callers refuse overlong parts
    // first.
    result.padLeading(width, u'0');
    return result;
}

std::vector<Units> splitAtHyphens(const Units& text) {
    std::vector<Units> parts;
    int32_t start = 0;
    // Each hyphen ends a part, so "12--3" gives "12", "" and "3", and a text without hyphens is
    // one part; an empty part later pads to all zeros.
    for (int32_t at = text.indexOf(u'-'); at >= 0; at = text.indexOf(u'-', start)) {
        parts.push_back(text.tempSubString(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.tempSubString(start));
    return parts;
}

// Rules 1, 4 and 8: the branch code and the account side by side when a branch code is given, otherwise
// the account alone.
std::string branchThenAccount(const Units& account, const Units& branch, bool branchGiven,
                              int32_t branchWidth, int32_t accountWidth) {
    if (account.isEmpty()) {
        return {};
    }
    if (branchGiven) {
        // The widths sum to 18 for every rule that comes here (8+10, 5+13, 6+12): under rule 1,
        // branch "21" and account "12345" give "00000021" then "0000012345".
        if (account.length() > accountWidth || branch.length() > branchWidth) {
            return {};
        }
        return platform::utf8FromUnicode(padded(branch, branchWidth) + padded(account, accountWidth));
    }
    // Without a branch, the account alone fills all 18 places.
    if (account.length() > 18) {
        return {};
    }
    return platform::utf8FromUnicode(padded(account, 18));
}

std::string accountAlone(const Units& account) {
    if (account.isEmpty() || account.length() > 18) {
        return {};
    }
    return platform::utf8FromUnicode(padded(account, 18));
}

// Rules 3, 5 and 7: the account written as hyphen-separated parts, each padded to its width.
std::string joinedParts(const std::vector<Units>& parts, const std::vector<int32_t>& widths) {
    // A count of hyphen-separated parts other than the count of widths means the account is not
    // written in this bank's form.
    if (parts.size() != widths.size()) {
        return {};
    }
    Units joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].length() > widths[i]) {
            return {};
        }
        joined += padded(parts[i], widths[i]);
    }
    return platform::utf8FromUnicode(joined);
}

std::string branchRequired(const Units& account, const std::optional<Units>& branch) {
    // Unlike branchThenAccount, a branch of zeros still counts here: it need only be present and
    // non-empty.
    if (account.isEmpty() || account.length() > 10 || !branch || branch->isEmpty() || branch->length() > 8) {
        return {};
    }
    return platform::utf8FromUnicode(padded(*branch, 8) + padded(account, 10));
}

// Rule 9: an account of 18 to 20 characters loses what stands between its first 7 and its last 11.
std::string firstSevenAndLastEleven(const Units& account) {
    const int32_t length = account.length();
    if (length < 18 || length > 20) {
        return {};
    }
    // 7 + 11 = 18 characters whatever the length: a 20-character account loses its positions 7 and
    // 8, counted from 0.
    return platform::utf8FromUnicode(account.tempSubString(0, 7) + account.tempSubString(length - 11));
}

} // namespace

bool isAccountNumberValid(std::string_view accountNumber) {
    const std::optional<CheckedNumber> number = weigh(accountNumber);
    if (!number) {
        return false;
    }
    if (number->remainder == 1) {
        return number->middle <= 5999 && number->checkDigit == 9;
    }
    return checkDigitAgrees(*number);
}

bool isLoanNumberValid(std::string_view loanNumber) {
    const std::optional<CheckedNumber> number = weigh(loanNumber);
    return number && number->remainder != 1 && checkDigitAgrees(*number);
}

std::string groupDigitsByFour(std::string_view text, char separator) {
    const Units units = platform::unicodeFromUtf8(text);
    Units grouped;
    for (int32_t i = 0; i < units.length(); ++i) {
        if (i != 0 && i % 4 == 0) {
            // The separator byte is widened as an unsigned value, so it stands for the code point
            // of equal value.
            grouped += static_cast<char16_t>(static_cast<unsigned char>(separator));
        }
        grouped += units.charAt(i);
    }
    return platform::utf8FromUnicode(grouped);
}

std::string padLeftWithZeros(std::string_view text, std::size_t width) {
    const Units units = platform::unicodeFromUtf8(text);
    // The length counts UTF-16 units, but the padding is plain ASCII zeros: ("7", 3) gives "007".
    const auto length = static_cast<std::size_t>(units.length());
    if (length >= width) {
        return std::string(text);
    }
    return std::string(width - length, '0') + std::string(text);
}

int ibanMod97(std::string_view digits) {
    if (!BKIsAsciiDigits(digits)) {
        return -1;
    }
    // The number is reduced piece by piece from the left: the remainder so far (at most two digits)
    // stands before the next seven digits, so every piece fits in nine digits.
    constexpr std::string_view countryAndZeroCheck = "182700";
    // pending counts the digits in the current piece. After every seventh, the piece collapses to
    // its remainder, which then leads the next piece. Digits after the last full group stay in
    // piece and are reduced by the final % 97.
    int64_t remainder = 0;
    int pending = 0;
    int64_t piece = 0;
    const auto take = [&](char digit) {
        piece = piece * 10 + (digit - '0');
        if (++pending == 7) {
            remainder = piece % 97;
            piece = remainder;
            pending = 0;
        }
    };
    std::for_each(digits.begin(), digits.end(), take);
    // The "IR00" suffix goes through the same lambda, so it continues the running piece rather
    // than starting afresh.
    std::for_each(countryAndZeroCheck.begin(), countryAndZeroCheck.end(), take);
    return static_cast<int>(piece % 97);
}

std::string ownAccountIBANDigits(std::string_view accountNumber) {
    if (!isAccountNumberValid(accountNumber)) {
        return {};
    }
    // Accounts beginning with "0" get kind digit "0" and those beginning with "6" get "2"; any
    // other first digit has no IBAN.
    const char kind = accountNumber.front() == '0' ? '0' : accountNumber.front() == '6' ? '2' : '\0';
    if (kind == '\0') {
        return {};
    }
    const std::string basicAccountNumber =
        std::string(kBKOwnBankCode) + kind +
        getIBANAccountAndBranchCodeAndBin(accountNumber, std::nullopt, kBKOwnBankCode);
    // The check digits are computed from the basic number and then put in front of it.
    std::string digits = twoDigitIbanCheck(basicAccountNumber) + basicAccountNumber;
    std::erase(digits, '-');
    return digits;
}

std::string getIBANAccountQTMPLV(std::string_view accountNumber) {
    const std::string digits = ownAccountIBANDigits(accountNumber);
    return digits.empty() ? std::string() : groupDigitsByFour("IR" + digits, '-');
}

bool isIBANValid(std::string_view ibanDigits) {
    if (ibanDigits.size() != 24 || !BKIsAsciiDigits(ibanDigits)) {
        return false;
    }
    // substr(2) is the 22-digit basic number; recomputing its check digits must reproduce the
    // first two.
    return twoDigitIbanCheck(ibanDigits.substr(2)) == ibanDigits.substr(0, 2);
}

std::string getIBANAccountAndBranchCodeAndBin(std::string_view account,
                                              std::optional<std::string_view> branchCode,
                                              std::string_view bankCode) {
    struct BankRule {
        std::string_view bankCode;
        int rule;
    };
    // The bank code must match one of these three-character codes exactly; several banks share a
    // rule.
    static constexpr BankRule rules[] = {
        {"017", 1}, {"047", 1}, {"014", 1}, {"066", 1}, {"062", 1}, {"080", 1}, {"018", 2}, {"016", 2},
        {"053", 2}, {"020", 2}, {"011", 2}, {"056", 3}, {"055", 3}, {"058", 3}, {"059", 3}, {"051", 3},
        {"012", 4}, {"054", 5}, {"015", 6}, {"057", 7}, {"013", 8}, {"021", 9},
    };
    const auto found = std::find_if(std::begin(rules), std::end(rules),
                                    [&](const BankRule& entry) { return entry.bankCode == bankCode; });
    if (found == std::end(rules)) {
        return {};
    }

    Units units = platform::unicodeFromUtf8(account);
    const std::optional<Units> branch =
        branchCode ? std::optional<Units>(platform::unicodeFromUtf8(*branchCode)) : std::nullopt;
    // branchGiven decides for rules 1, 4 and 8; rule 6 receives the branch itself and asks only
    // that it be present and non-empty.
    const bool branchGiven = branchCode && !branchCode->empty() && holdsNonZeroDigit(*branchCode);
    // An absent branch becomes empty text, so the helpers need no optional.
    const Units branchUnits = branch.value_or(Units());

    switch (found->rule) {
    case 1:
        return branchThenAccount(units, branchUnits, branchGiven, 8, 10);
    case 2:
        return accountAlone(units);
    case 3:
        return joinedParts(splitAtHyphens(units), {4, 3, 8, 3});
    case 4:
        if (!branchGiven) {
            // Every "/" is dropped, but only when no branch is given, before the 18-character
            // limit is checked.
            units.findAndReplace(Units(u"/"), Units());
        }
        return branchThenAccount(units, branchUnits, branchGiven, 5, 13);
    case 5: {
        const std::string parts = joinedParts(splitAtHyphens(units), {3, 8, 3});
        // Three parts fill 14 places, and "0000" in front makes 18; a failed join stays "".
        return parts.empty() ? std::string() : "0000" + parts;
    }
    case 6:
        return branchRequired(units, branch);
    case 7: {
        std::vector<Units> parts = splitAtHyphens(units);
        // A second part of four or more characters keeps only its first three, so it fits width 3.
        if (parts.size() == 4 && parts[1].length() >= 4) {
            parts[1].truncate(3);
        }
        return joinedParts(parts, {4, 3, 8, 3});
    }
    case 8:
        return branchThenAccount(units, branchUnits, branchGiven, 6, 12);
    case 9:
        return firstSevenAndLastEleven(units);
    default:
        return {};
    }
}
