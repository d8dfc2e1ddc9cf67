/*
 * Checks the account-number, loan-number and IBAN rules of BKAccountRules against arithmetic
 * written again here: a weighted remainder by 11 of the first twelve digits, an ISO 13616
 * remainder by 97, and a search that builds twelve-digit prefixes with a chosen remainder. Each
 * check-digit test builds a prefix with prefixWithRemainder, then asks acceptedCheckDigits which
 * of the ten possible thirteenth digits a validator takes. The IBAN tests build valid account
 * numbers, derive their IBAN with getIBANAccountQTMPLV and test it both with isoIbanValid and with
 * isIBANValid. The last test tables how getIBANAccountAndBranchCodeAndBin lays out an 18-character
 * basic account number for each bank rule.
 */
#include "core/BKAccountRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace account_rules_test {
namespace {

// Reference arithmetic, written independently of the code under test.

int weightedRemainder(const std::string& firstTwelve) {
    // Digit i is multiplied by weights[i]; the caller must pass at least twelve ASCII digits,
    // since no character is checked. Example: "000000000001" sums to 5 × 1 = 5, remainder 5.
    const int weights[] = {47, 43, 41, 37, 31, 29, 23, 19, 17, 13, 7, 5};
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        sum += weights[i] * (firstTwelve[i] - '0');
    }
    return sum % 11;
}

// The remainder by 97 of a number of any length, one digit at a time.
int mod97(const std::string& digits) {
    // Horner's rule on the remainder: for "1234" it goes 1, 12, 123 % 97 = 26, then 264 % 97 = 70.
    // The running value stays below 97 × 10 + 9, so it cannot overflow an int whatever the length.
    int remainder = 0;
    for (char c : digits) {
        remainder = (remainder * 10 + (c - '0')) % 97;
    }
    return remainder;
}

// ISO 13616: an IBAN is valid when its basic account number, then "IR" as 1827, then its check digits,
// leave remainder 1 by 97.
bool isoIbanValid(const std::string& iban) {
    // substr(4) is the 22 characters after "IR" and the check digits; the check digits, substr(2,
    // 2), go last, after the country code's digits.
    return iban.size() == 26 && iban.starts_with("IR") &&
           mod97(iban.substr(4) + "1827" + iban.substr(2, 2)) == 1;
}

std::string withoutHyphens(std::string text) {
    // std::erase removes every hyphen, turning the 32-character shown form back into the
    // 26-character IBAN.
    std::erase(text, '-');
    return text;
}

// Finds a twelve-digit prefix with the given first digit, digits 2 to 9 and remainder by 11, by varying
// digits 1, 10 and 11.
std::optional<std::string> prefixWithRemainder(char first, const std::string& middle, int remainder) {
    // Its hundreds digit becomes prefix position 1 and its tens and units positions 10 and 11, so
    // all thousand combinations of those three positions are tried; the first prefix with the
    // remainder is returned, and nullopt only if none has it, which the callers assert against.
    for (int varied = 0; varied < 1000; ++varied) {
        std::string prefix = std::string(1, first) + std::to_string(varied / 100) + middle +
                             std::to_string(varied / 10 % 10) + std::to_string(varied % 10);
        if (weightedRemainder(prefix) == remainder) {
            return prefix;
        }
    }
    return std::nullopt;
}

// Tries each digit 0 to 9 as the thirteenth character; a set of one digit shows the check digit is
// unique, an empty set that no thirteen-digit number with that prefix passes.
std::set<int> acceptedCheckDigits(const std::string& prefix, bool (*isValid)(std::string_view)) {
    std::set<int> accepted;
    for (int d = 0; d <= 9; ++d) {
        if (isValid(prefix + std::to_string(d))) {
            accepted.insert(d);
        }
    }
    return accepted;
}

TEST(AccountRulesTest, CheckDigitForEveryRemainder) {
    // The expected check digit is 11 - remainder, so remainder 5 needs 6; remainder 0 needs 0, and
    // remainder 1 would need 10, not one digit, so loan numbers then accept none. Account numbers
    // are skipped at remainder 1 because their rule for it depends on the prefix, covered by the
    // next test.
    for (int remainder = 0; remainder <= 10; ++remainder) {
        const std::optional<std::string> prefix = prefixWithRemainder('0', "12345678", remainder);
        ASSERT_TRUE(prefix) << remainder;
        const std::set<int> expected = remainder == 0   ? std::set<int>{0}
                                       : remainder == 1 ? std::set<int>{}
                                                        : std::set<int>{11 - remainder};
        if (remainder != 1) {
            EXPECT_EQ(acceptedCheckDigits(*prefix, isAccountNumberValid), expected)
                << "remainder " << remainder;
        }
        EXPECT_EQ(acceptedCheckDigits(*prefix, isLoanNumberValid), expected) << "remainder " << remainder;
    }
}

// For remainder 1, the table expects an account number starting with 6 to take check digit 9 while
// positions 2 to 9 read at most 00005999, and no digit from 00006000 up; loan numbers take none in
// every row.
TEST(AccountRulesTest, RemainderOneAcceptsNineUpTo5999Only) {
    const struct {
        std::string middle;
        std::set<int> accountDigits;
    } cases[] = {
        {"00000000", {9}},
        {"00005999", {9}},
        {"00006000", {}},
        {"99999999", {}},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> prefix = prefixWithRemainder('6', c.middle, 1);
        ASSERT_TRUE(prefix) << c.middle;
        EXPECT_EQ(acceptedCheckDigits(*prefix, isAccountNumberValid), c.accountDigits) << c.middle;
        EXPECT_EQ(acceptedCheckDigits(*prefix, isLoanNumberValid), std::set<int>{}) << c.middle;
    }
}

TEST(AccountRulesTest, NumbersThatAreNotThirteenDigitsAreInvalid) {
    // A valid number is built and asserted first, so each rejection below comes only from its
    // change: one digit short, one too many, empty, a letter as check digit, a space for a digit,
    // a Persian zero in front (13 bytes but 12 characters), and thirteen NUL characters.
    const std::optional<std::string> prefix = prefixWithRemainder('0', "11111111", 0);
    ASSERT_TRUE(prefix);
    const std::string valid = *prefix + "0";
    ASSERT_TRUE(isAccountNumberValid(valid));
    for (const std::string& text :
         {valid.substr(0, 12), valid + "0", std::string(), valid.substr(0, 12) + "a",
          valid.substr(0, 5) + " " + valid.substr(6), "۰" + valid.substr(1, 11), std::string(13, '\0')}) {
        EXPECT_FALSE(isAccountNumberValid(text)) << text;
        EXPECT_FALSE(isLoanNumberValid(text)) << text;
    }
}

TEST(AccountRulesTest, GroupDigitsByFourAndPadLeftWithZeros) {
    // Groups are counted in characters, not bytes: the Persian digits are two bytes each, yet the
    // hyphen falls after the fourth. A short last group stays as it is, and a text of four or
    // fewer gets no separator.
    EXPECT_EQ(groupDigitsByFour("1234567890123456", '-'), "1234-5678-9012-3456");
    EXPECT_EQ(groupDigitsByFour("1234567890", ' '), "1234 5678 90");
    EXPECT_EQ(groupDigitsByFour("1234", '-'), "1234");
    EXPECT_EQ(groupDigitsByFour("", '-'), "");
    EXPECT_EQ(groupDigitsByFour("۱۲۳۴۵", '-'), "۱۲۳۴-۵");

    // Zeros are added only until the width is reached, counted in characters ("۱" is one, so two
    // zeros for width 3), and a longer text comes back unchanged.
    EXPECT_EQ(padLeftWithZeros("7", 2), "07");
    EXPECT_EQ(padLeftWithZeros("12", 2), "12");
    EXPECT_EQ(padLeftWithZeros("123", 2), "123");
    EXPECT_EQ(padLeftWithZeros("", 10), "0000000000");
    EXPECT_EQ(padLeftWithZeros("۱", 3), "00۱");
}

TEST(AccountRulesTest, IbanMod97MatchesPlainLongDivisionForAnyLength) {
    // ibanMod97 must equal mod97 of the digits followed by "182700", that is, the remainder of a
    // basic account number with the IR digits and check digits 00 appended, for every length from
    // 0 to 60. The digits come from a linear congruential generator whose uint32_t arithmetic
    // wraps modulo 2^32; its higher bits, state >> 16, pick each digit, so every run uses the same
    // numbers.
    std::string digits;
    uint32_t state = 12345;
    for (int length = 0; length <= 60; ++length) {
        EXPECT_EQ(ibanMod97(digits), mod97(digits + "182700")) << "digits " << digits;
        state = state * 1103515245u + 12345u;
        digits += static_cast<char>('0' + (state >> 16) % 10);
    }
    EXPECT_EQ(ibanMod97(std::string(43, '9')), mod97(std::string(43, '9') + "182700"));
    // A letter, a minus sign or a leading space each makes ibanMod97 return -1.
    EXPECT_EQ(ibanMod97("12a4"), -1);
    EXPECT_EQ(ibanMod97("-12"), -1);
    EXPECT_EQ(ibanMod97(" 12"), -1);
}

TEST(AccountRulesTest, OwnAccountIbansForEveryCheckDigitBelowTen) {
    // Walk valid account numbers of both kinds until every check digit from 02 to 09 has been built.
    std::set<std::string> seenChecks;
    // Even serials build numbers starting 0 and odd ones numbers starting 6, followed by the
    // serial padded to 11 digits. Remainder 1 is skipped as no check digit derives from it;
    // otherwise 0 or 11 - remainder is appended, so each number is valid.
    for (int serial = 0; serial < 200000 && seenChecks.size() < 8; ++serial) {
        const char first = serial % 2 == 0 ? '0' : '6';
        std::string number = std::string(1, first) + padLeftWithZeros(std::to_string(serial), 11);
        const int remainder = weightedRemainder(number);
        if (remainder == 1) {
            continue;
        }
        number += std::to_string(remainder == 0 ? 0 : 11 - remainder);

        const std::string shown = getIBANAccountQTMPLV(number);
        const std::string iban = withoutHyphens(shown);
        // The 26 characters get a hyphen after every fourth, 6 in all, so 32 characters with
        // hyphens at indexes 4, 9, 14, 19, 24 and 29.
        ASSERT_EQ(shown.size(), 32u) << number;
        ASSERT_EQ(std::count(shown.begin(), shown.end(), '-'), 6) << shown;
        for (std::size_t at : {4u, 9u, 14u, 19u, 24u, 29u}) {
            ASSERT_EQ(shown[at], '-') << shown;
        }
        // After "IR" and the check digits come bank code 047, a kind digit (0 for numbers starting
        // 0, 2 for those starting 6), five zeros and the 13-digit number: 3 + 1 + 5 + 13 = 22
        // characters.
        ASSERT_EQ(iban.substr(4), std::string("047") + (first == '0' ? "0" : "2") + "00000" + number);
        ASSERT_TRUE(isoIbanValid(iban)) << iban;
        ASSERT_TRUE(isIBANValid(iban.substr(2))) << iban;
        // ISO 13616 check digits are 98 minus a remainder by 97, so they lie between 02 and 98; 00
        // and 01 never occur, leaving eight below 10.
        if (iban[2] == '0') {
            seenChecks.insert(iban.substr(2, 2));
        }
    }
    EXPECT_EQ(seenChecks, (std::set<std::string>{"02", "03", "04", "05", "06", "07", "08", "09"}));
}

TEST(AccountRulesTest, OnlyValidNumbersOfKindZeroOrSixHaveAnIban) {
    // The loop text leaves out 6, tested after it; of the other first digits only 0 gets an IBAN,
    // though each number passes isAccountNumberValid with check digit 0.
    for (char first : std::string("012345789")) {
        const std::optional<std::string> prefix = prefixWithRemainder(first, "00001234", 0);
        ASSERT_TRUE(prefix);
        const std::string number = *prefix + "0";
        ASSERT_TRUE(isAccountNumberValid(number));
        EXPECT_EQ(getIBANAccountQTMPLV(number).empty(), first != '0') << number;
    }
    const std::string valid = *prefixWithRemainder('6', "00001234", 0) + "0";
    EXPECT_FALSE(getIBANAccountQTMPLV(valid).empty());
    // Twelve digits, fourteen digits, a failing check digit and empty text each give an empty
    // string.
    EXPECT_EQ(getIBANAccountQTMPLV(valid.substr(0, 12)), "");
    EXPECT_EQ(getIBANAccountQTMPLV(valid + "0"), "");
    EXPECT_EQ(getIBANAccountQTMPLV(valid.substr(0, 12) + "1"), "") << "wrong check digit";
    EXPECT_EQ(getIBANAccountQTMPLV(""), "");
}

TEST(AccountRulesTest, IsIbanValidRefusesWrongChecksAndMalformedText) {
    // digits is the 24 characters after "IR", the form isIBANValid takes.
    const std::string iban =
        withoutHyphens(getIBANAccountQTMPLV(*prefixWithRemainder('0', "00001234", 0) + "0"));
    const std::string digits = iban.substr(2);
    ASSERT_TRUE(isIBANValid(digits));

    std::string wrongCheck = digits;
    // Each change moves one digit by 1, or 9 to 0, so the number changes by under 97 times a power
    // of ten, which 97 never divides; the remainder always moves off 1. Index 1 is the second
    // check digit, index 20 lies in the account number.
    wrongCheck[1] = wrongCheck[1] == '9' ? '0' : static_cast<char>(wrongCheck[1] + 1);
    std::string wrongDigit = digits;
    wrongDigit[20] = wrongDigit[20] == '9' ? '0' : static_cast<char>(wrongDigit[20] + 1);
    // The other texts fail on form alone: 23 or 25 characters, empty, "IR" in front of 22 digits,
    // and a letter among the digits.
    for (const std::string& text :
         {wrongCheck, wrongDigit, digits.substr(0, 23), digits + "0", std::string(), "IR" + digits.substr(2),
          digits.substr(0, 10) + "x" + digits.substr(11)}) {
        EXPECT_FALSE(isIBANValid(text)) << text;
    }
}

TEST(AccountRulesTest, BasicAccountNumberByBankRule) {
    // none is a typed empty optional so rows can mix it with branch texts; an empty branch text is
    // a separate case, as rule 6 shows.
    const std::optional<std::string_view> none;
    // Each expected value is 18 characters, or empty when the input breaks its bank's rule. Rule 1
    // with branch 45 and account 123 pads to 8 and 10: 00000045 + 0000000123. Rule 3 pads
    // 1-22-333-4 to 0001 022 00000333 004. Rule 4 with a branch keeps the slash: 00007 +
    // 0000000012/34.
    const struct {
        std::string bankCode;
        std::string account;
        std::optional<std::string_view> branch;
        std::string expected;
    } cases[] = {
        // Rule 1: branch (8) and account (10), or the account alone (18).
        {"017", "123", "45", "000000450000000123"},
        {"047", "123", none, "000000000000000123"},
        {"080", "123", "000", "000000000000000123"},
        {"014", "12345678901", "45", ""},
        {"066", "1234567890123456789", none, ""},
        {"062", "", none, ""},
        // Rule 2: the account alone, whatever the branch.
        {"018", "123", "45", "000000000000000123"},
        {"011", "1234567890123456789", none, ""},
        {"020", "", "45", ""},
        // Rule 3: four hyphen-separated parts of 4, 3, 8 and 3.
        {"056", "1-22-333-4", none, "000102200000333004"},
        {"051", "1-2-3", none, ""},
        {"059", "12345-1-1-1", none, ""},
        // Rule 4: slashes dropped when there is no branch; branch (5) and account (13).
        {"012", "12/34", none, "000000000000001234"},
        {"012", "12/34", "7", "000070000000012/34"},
        {"012", "//", none, ""},
        {"012", "12345678901234", "7", ""},
        // Rule 5: "0000" and three parts of 3, 8 and 3.
        {"054", "1-22-3", none, "000000100000022003"},
        {"054", "1-22", none, ""},
        // Rule 6: branch (8, a zero branch counts) and account (10) are both required.
        {"015", "123", "0", "000000000000000123"},
        {"015", "123", none, ""},
        {"015", "123", "", ""},
        {"015", "12345678901", "1", ""},
        // Rule 7: like rule 3, a second part of 4 or more cut to its first 3.
        {"057", "1-2345-3-4", none, "000123400000003004"},
        {"057", "12345-1-1-1", none, ""},
        // Rule 8: branch (6) and account (12).
        {"013", "123", "9", "000009000000000123"},
        {"013", "1234567890123", "9", ""},
        // Rule 9: 18 to 20 characters, those between the first 7 and the last 11 dropped.
        {"021", "123456789012345678", none, "123456789012345678"},
        {"021", "ABCDEFGxy12345678901", none, "ABCDEFG12345678901"},
        {"021", "12345678901234567", none, ""},
        {"021", "123456789012345678901", none, ""},
        // Unknown bank.
        {"999", "123", none, ""},
        {"47", "123", none, ""},
    };
    for (const auto& c : cases) {
        // value_or prints "(none)" for a missing branch, so a failure tells it from an empty one.
        EXPECT_EQ(getIBANAccountAndBranchCodeAndBin(c.account, c.branch, c.bankCode), c.expected)
            << "bank " << c.bankCode << ", account " << c.account << ", branch "
            << c.branch.value_or("(none)");
    }
}

} // namespace
} // namespace account_rules_test
