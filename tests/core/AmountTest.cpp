/*
 * Tests how BKAmount reads an amount: fromText turns typed text into ASCII digits or refuses it,
 * fromDigits accepts text already in that form, and grouped shows the held digits with commas
 * between thousands. A refused text yields no BKAmount at all, while empty text yields an empty
 * one.
 */
#include "core/BKAmount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace amount_test {
namespace {

TEST(AmountTest, TypedTextIsANumberOnlyWhenEveryCharacterIsADigitOrASeparator) {
    struct Case {
        std::string typed;
        std::optional<std::string> digits;
    };
    // Persian and Arabic-Indic digits become ASCII digits and the comma, Arabic thousands
    // separator and Arabic comma are dropped wherever they stand; any other character, including
    // signs, spaces, invisible marks and bytes that are not valid UTF-8, refuses the whole text.
    // Leading zeros stay.
    const std::vector<Case> cases = {
        {"", ""},
        {"2500000", "2500000"},
        {"2,500,000", "2500000"},
        {"0500", "0500"},
        {"\u06F1\u06F2\u06F3\u06F4", "1234"},       // Persian digits
        {"\u0661\u0662\u0663", "123"},              // Arabic-Indic digits
        {"\u06F1\u066C\u06F2\u06F3\u06F4", "1234"}, // Arabic thousands separator
        {"\u06F1\u060C\u06F2\u06F3\u06F4", "1234"}, // Arabic comma
        {"12,34", "1234"},                          // separators are not checked for place
        {"1234567890123456", "1234567890123456"},   // length is the form's rule
        {"-5000", std::nullopt},
        {"+5000", std::nullopt},
        {"5e5", std::nullopt},
        {"5.0", std::nullopt},
        {"%7C%26", std::nullopt},
        {"1 000", std::nullopt},
        {"12\u200F34", std::nullopt},    // right-to-left mark
        {"12\u200C34", std::nullopt},    // zero-width non-joiner
        {"\u0661\u066B5", std::nullopt}, // Arabic decimal separator
        {"12|34", std::nullopt},
        {std::string("12\xff", 3), std::nullopt},    // not UTF-8
        {std::string("1\xc0\xb1", 3), std::nullopt}, // an overlong "1"
        {std::string("1\0", 2), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto amount = BKAmount::fromText(c.typed);
        // ASSERT_EQ stops the test before *c.digits would be read from an empty optional.
        ASSERT_EQ(amount.has_value(), c.digits.has_value()) << c.typed;
        if (amount) {
            EXPECT_EQ(amount->digits(), *c.digits) << c.typed;
            EXPECT_EQ(amount->empty(), c.digits->empty()) << c.typed;
        }
    }
}

TEST(AmountTest, HeldDigitsAreAsciiDigitsOnly) {
    // fromDigits converts nothing: a separator, a Persian digit, a sign, a space or an exponent
    // makes it refuse, while the empty string gives an empty amount.
    EXPECT_EQ(BKAmount::fromDigits("880000")->digits(), "880000");
    EXPECT_TRUE(BKAmount::fromDigits("")->empty());
    for (const char* notDigits : {"1,000", "\u06F1", "-1", " 1", "1e3"})
        EXPECT_FALSE(BKAmount::fromDigits(notDigits)) << notDigits;
}

TEST(AmountTest, GroupsByThousands) {
    // Commas go every three digits from the right, so seven digits get two and three digits none;
    // Persian input is grouped after conversion, and a default BKAmount groups to empty text.
    EXPECT_EQ(BKAmount::fromText("2500000")->grouped(), "2,500,000");
    EXPECT_EQ(BKAmount::fromText("\u06F1\u06F2\u06F3\u06F4")->grouped(), "1,234");
    EXPECT_EQ(BKAmount::fromText("999")->grouped(), "999");
    EXPECT_EQ(BKAmount().grouped(), "");
}

} // namespace
} // namespace amount_test
