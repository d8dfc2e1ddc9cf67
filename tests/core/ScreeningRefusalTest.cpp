// The refusal of a value a request field cannot carry names the characters refused, so that the owner
// of a masked field sees what to change.
#include "core/BKRequestBuilder.h"
#include "core/BKScreeningRefusal.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace screening_refusal_test {
namespace {

class ScreeningRefusalTest : public ::testing::Test {
protected:
    testing_support::TestEnvironment env;
    testing_support::ResourcesWithStrings texts{testing_support::ResourcesWithStrings::sameInBothLanguages({
        {"APPLICATION_UI_NONASCII", "Refused."},
        {"APPLICATION_UI_NONASCII_REFUSED", "Here: %@"},
        {"APPLICATION_UI_NONASCII_BLANK", "a blank"},
        {"APPLICATION_UI_NONASCII_QUOTED", "'%@'"},
    })};
};

// Each refused character once, in the order typed, in a run of its own (U+2068 ... U+2069): a blank by
// name, an invisible one by its code, any other quoted; five at most. Digits of every script are the
// digit fields' to read before any screening, so only ASCII ones pass it.
TEST_F(ScreeningRefusalTest, NamesEachRefusedCharacterOnceInTheOrderTyped) {
    const struct {
        std::string value;
        std::string named;
    } cases[] = {
        {"", ""},
        {"Sara5820x-_!", ""},
        {"Sara 58 20x&", "\u2068a blank\u2069 \u2068'&'\u2069"},
        {"12\u200F34", "\u2068U+200F\u2069"},
        {"12\t3", "\u2068U+0009\u2069"},
        {std::string("12\xff", 3), "\u2068U+FFFD\u2069"},
        {"\u0633\u06F5", "\u2068'\u0633'\u2069 \u2068'\u06F5'\u2069"},
        {"a.b/c:d;e<f=g",
         "\u2068'.'\u2069 \u2068'/'\u2069 \u2068':'\u2069 \u2068';'\u2069 \u2068'<'\u2069 \u2026"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKScreeningRefusal(c.value), c.named.empty() ? "" : "Refused.\nHere: " + c.named)
            << c.value;
    }
    EXPECT_EQ(BKRefusedCharactersMessage(U""), "Refused.");
}

// What the request line cannot carry: its separators (a "+" only in the "+"-joined form), controls and
// bytes that are no text; the characters a screening refuses but the line carries are not named.
TEST_F(ScreeningRefusalTest, TheRequestLineNamesWhatItCannotCarry) {
    EXPECT_EQ(BKRequestBuilder::refusedCharacters("ok./x", BKFieldJoining::Blank), U"");
    EXPECT_EQ(BKRequestBuilder::refusedCharacters("a b|c|", BKFieldJoining::Blank), U" |");
    EXPECT_EQ(BKRequestBuilder::refusedCharacters("b+c", BKFieldJoining::Blank), U"");
    EXPECT_EQ(BKRequestBuilder::refusedCharacters("b+c", BKFieldJoining::Plus), U"+");
    EXPECT_EQ(BKRequestBuilder::refusedCharacters(std::string("a\xff", 2), BKFieldJoining::Blank), U"\uFFFD");
}

} // namespace
} // namespace screening_refusal_test
