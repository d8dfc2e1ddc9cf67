/*
 * Table-driven checks of the onboarding rules. They cover how the country-code field's text
 * becomes a code, which codes are acceptable, which user codes pass, and how the value of the
 * first key=value pair is read.
 */
#include "onboarding/BKCountryCode.h"
#include "onboarding/BKUserCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace onboarding_rules_test {
namespace {

// Only one plus followed by zero to three ASCII digits yields a code; the bare plus yields an
// empty one, and anything else yields none.
TEST(CountryCodeTest, TheFieldHoldsAPlusAndAtMostThreeAsciiDigits) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"+98", "98"},
        {"+1", "1"},
        {"+", ""},
        {"+971", "971"},
        {"+9712", std::nullopt},
        {"98", std::nullopt},
        {"", std::nullopt},
        {"+9 8", std::nullopt},
        {"+9&", std::nullopt},
        {"+\xdb\xb9\xdb\xb8", std::nullopt}, // Persian digits
        {"++98", std::nullopt},
    };
    for (const auto& [field, code] : cases) {
        EXPECT_EQ(BKCountryCodeOfFieldText(field), code) << field;
    }
    // An acceptable code is empty or up to three digits; a dash or a fourth digit fails.
    EXPECT_TRUE(BKIsAcceptableCountryCode(""));
    EXPECT_TRUE(BKIsAcceptableCountryCode("44"));
    EXPECT_FALSE(BKIsAcceptableCountryCode("1-684"));
    EXPECT_FALSE(BKIsAcceptableCountryCode("1234"));
}

TEST(UserCodeTest, OnlyLettersMarksAndDigitsOfAnyScriptPass) {
    const std::pair<std::string, bool> cases[] = {
        {"Q7m2Kd83", true},
        {"", true},
        {"\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85", true}, // Persian letters
        {"\xdb\xb1\xdb\xb2\xd9\xa3", true},         // Persian and Arabic-Indic digits
        {"e\xcc\x81", true},                        // a combining accent
        {"ab cd", false},
        {"ab\xc2\xa0", false},         // no-break space
        {"ab\xe2\x80\x8c", false},     // zero-width non-joiner, a format character
        {"ab\xf0\x9f\x98\x80", false}, // emoji
        {"a.b", false},
        {"a\n", false},
        {"\xff", false},
    };
    for (const auto& [code, accepted] : cases) {
        EXPECT_EQ(BKIsAcceptableUserCode(code), accepted) << code;
    }
    // The value of the first segment ends at the next = or &, so "a=b=c" gives b. A first segment
    // without = gives none, even when a later one has one, and a lone = gives an empty value.
    EXPECT_EQ(BKFirstPairValue("a=b=c&d=e"), "b");
    EXPECT_EQ(BKFirstPairValue("a&b=c"), std::nullopt);
    EXPECT_EQ(BKFirstPairValue("="), "");
}

} // namespace
} // namespace onboarding_rules_test
