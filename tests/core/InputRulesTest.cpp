/*
 * Checks the helpers that screen typed text: refused characters, the description pattern, removal
 * of unprintable content, runs of three consecutive codes, all-zero text, and the loan kind named
 * by an account number's prefix. Each test pins the boundary cases of one helper.
 */
#include "core/BKInputRules.h"

#include <gtest/gtest.h>

#include <string>

namespace input_rules_test {
namespace {

TEST(InputRulesTest, ScreeningRefusesExactlyTheElevenSeparatorsAmongPrintableAscii) {
    // These are the eleven printable ASCII characters the check rejects; every other character
    // from ! to ~ passes, alone or inside a text.
    const std::string refused = "\"&./:;<=>?\\";
    for (char c = '!'; c <= '~'; ++c) {
        const bool isRefused = refused.find(c) != std::string::npos;
        EXPECT_EQ(checkIfHasAsciiCharacterOrAmpersand(std::string(1, c)), isRefused) << "character " << c;
        EXPECT_EQ(checkIfHasAsciiCharacterOrAmpersand("ab" + std::string(1, c) + "12"), isRefused)
            << "character " << c << " inside a text";
    }
}

TEST(InputRulesTest, ScreeningOfTypedTexts) {
    const struct {
        std::string text;
        bool rejected;
    } cases[] = {
        {"", false},       {"1234 5678", true}, {"12.5", true}, {"Ali-Reza_2", false},
        {"(Ali)", false},  {"علی", true},       {"۱۲۳", true},  {"abc\t", true},
        {"abc\x7F", true}, {"café", true},      {"\xFF", true},
    };
    // Besides those eleven, a space, a control character or any non-ASCII byte rejects the whole
    // text, so Persian letters and digits fail while empty text passes.
    for (const auto& c : cases) {
        EXPECT_EQ(checkIfHasAsciiCharacterOrAmpersand(c.text), c.rejected) << "text " << c.text;
    }
}

TEST(InputRulesTest, DescriptionPattern) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", false},
        {"a>b", false},
        {"a<b", true},
        {"پرداخت قسط ماه دوم", true},
        {"1402/05/01", true},
        {"Rent, May (2nd) #4 @home ~50% off!", true},
        {R"(!@#$%^*()_+-=\|;:'",.?/~`{}[])", true},
        {"٠١٢ ۴۵۶", true},
        {"می\u200Cروم", true},
        {"Ünïcödé wörds", true},
        {"tab\there", false},
        {"line\n", false},
        {"x&y", false},
        {" ", true},
        {"\xFF", false},
        {"cafe\u0301 \u061F", true}, // a combining accent; the Arabic question mark
        {"a\u203Fb", true},          // connector punctuation
        {"5\u20AC", false},          // a currency sign
        {"a\u200Db", true},
    };
    // Tab, newline, ampersand, greater-than, a currency sign, invalid UTF-8 and empty text fail,
    // while letters, digits, combining marks, joiners and most punctuation in any script pass.
    for (const auto& c : cases) {
        EXPECT_EQ(isDescFormatValid(c.text), c.valid) << "text " << c.text;
    }
}

TEST(InputRulesTest, RemoveNonUnicodePrintableRemovesTheLiteralTextOnly) {
    // Only the literal text \p{C} is removed, not control characters, and one left-to-right pass
    // removes the inner occurrence but leaves the outer one it completes.
    EXPECT_EQ(removeNonUnicodePrintable(R"(a\p{C}b\p{C}\p{C}c)"), "abc");
    EXPECT_EQ(removeNonUnicodePrintable("tab\there\x01"), "tab\there\x01");
    EXPECT_EQ(removeNonUnicodePrintable(R"(\p{\p{C}C})"), R"(\p{C})") << "one pass from the left";
    EXPECT_EQ(removeNonUnicodePrintable(R"(\p{C)"), R"(\p{C)");
    EXPECT_EQ(removeNonUnicodePrintable(""), "");
}

TEST(InputRulesTest, IsAsciiPrintable) {
    // True for 32, 126 and 128, and false for -1, 31 and 127.
    EXPECT_FALSE(isAsciiPrintable(-1));
    EXPECT_FALSE(isAsciiPrintable(31));
    EXPECT_TRUE(isAsciiPrintable(32));
    EXPECT_TRUE(isAsciiPrintable(126));
    EXPECT_FALSE(isAsciiPrintable(127));
    EXPECT_TRUE(isAsciiPrintable(128));
}

TEST(InputRulesTest, RemoveNonAsciiPrintableJudgesTheLowByteOfEachCodeUnit) {
    // An empty optional comes back empty.
    EXPECT_EQ(removeNonAsciiPrintable(std::nullopt), std::nullopt);
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"", ""},
        {"a\x7F"
         "b",
         "ab"},
        {"tab\tnew\nline", "tabnewline"},
        {"café", "caf"},  // U+00E9: low byte 0xE9 is negative as a signed byte
        {"\u0100x", "x"}, // low byte 0x00
        {"ف", "ف"},       // U+0641: low byte 0x41 is "A" and passes
        {"ی", ""},        // U+06CC: low byte 0xCC
        // U+1F600 is D83D DE00: the high half passes and is left without its partner.
        {"\U0001F600", "\uFFFD"},
    };
    // Each UTF-16 code unit is kept or dropped by its low byte read as a signed char. So U+0641
    // passes on 0x41, U+06CC is dropped on 0xCC, and a kept lone surrogate half becomes U+FFFD.
    for (const auto& c : cases) {
        EXPECT_EQ(removeNonAsciiPrintable(c.text), c.kept) << "text " << c.text;
    }
}

TEST(InputRulesTest, RunsOfThreeConsecutiveCodes) {
    const struct {
        std::string text;
        bool incremental;
        bool decremental;
    } cases[] = {
        {"", false, false},     {"1", false, false},    {"12", false, false},  {"0123", true, false},
        {"1213", false, false}, {"987", false, true},   {"978", false, false}, {"abc", true, false},
        {"555", false, false},  {"1245", false, false}, {"9012", true, false}, {"13579", false, false},
        {"۱۲۳", true, false},   {"x321", false, true},
    };
    // A text counts when three neighbouring characters rise or fall by one code each: 0123 and 987
    // do, 1213 does not, 9012 does only through 012, and Persian digits count too.
    for (const auto& c : cases) {
        EXPECT_EQ(checkIfisIncremental(c.text), c.incremental) << "text " << c.text;
        EXPECT_EQ(checkIfisDecremental(c.text), c.decremental) << "text " << c.text;
    }
}

TEST(InputRulesTest, IsAllharactersZero) {
    // Empty text counts as all zeros, and only the ASCII digit zero is accepted, not the Persian
    // one.
    EXPECT_TRUE(isAllharactersZero(""));
    EXPECT_TRUE(isAllharactersZero("0000"));
    EXPECT_FALSE(isAllharactersZero("0010"));
    EXPECT_FALSE(isAllharactersZero("000 "));
    EXPECT_FALSE(isAllharactersZero("۰۰"));
}

TEST(InputRulesTest, GetLoanTypeNamesTheKindByPrefix) {
    // The lookup returns its key behind a marker, so each case shows which string key the prefix
    // chose.
    const auto lookup = [](std::string_view key) { return "text of " + std::string(key); };
    const struct {
        std::string number;
        std::string expected;
    } cases[] = {
        {"6100000000001", "text of APPLICATION_UI_FACILITY_PREFIX_INTEREST_FREE"},
        {"62", "text of APPLICATION_UI_FACILITY_PREFIX_PRESENTED"},
        {"630", "text of APPLICATION_UI_FACILITY_PREFIX_INSTALLMENT_SALES"},
        {"6400000000001", "text of APPLICATION_UI_FACILITY_PREFIX_HIRE_PURCHASE"},
        {"6600000000001", "text of APPLICATION_UI_FACILITY_PREFIX_CIVIL_PARTICIPATION"},
        {"6800000000001", "text of APPLICATION_UI_FACILITY_PREFIX_MORABEHE"},
        {"6500000000001", ""},
        {"6700000000001", ""},
        {"6", ""},
        {"", ""},
        {"1661", ""},
    };
    // The first two digits pick the kind: 61 to 64, 66 and 68 name a key, while 65, 67, a single
    // digit, empty text and other prefixes give empty text.
    for (const auto& c : cases) {
        EXPECT_EQ(getLoanType(c.number, lookup), c.expected) << "number " << c.number;
    }
}

} // namespace
} // namespace input_rules_test
