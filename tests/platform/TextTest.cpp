/*
 * Tests the UTF-8 text helpers that count, slice and edit strings in UTF-16 code units, and the
 * helpers for whitespace, splitting, leading-number parsing and version comparison. Each test
 * states its expected results directly, so a change in a helper's behaviour shows up as a failed
 * expectation.
 */
#include "platform/foundation/Text.h"
#include "platform/foundation/VersionCompare.h"

#include <gtest/gtest.h>

namespace text_test {
namespace {

using namespace platform;

TEST(TextTest, CountsAndSlicesInUtf16Units) {
    const std::string persian = "سلام";           // four units
    // The emoji is a code point above U+FFFF, so it takes two UTF-16 units as a surrogate pair;
    // that makes four units in all.
    const std::string withEmoji = "a\U0001F600b"; // a, surrogate pair, b
    EXPECT_EQ(utf16Length(persian), 4u);
    EXPECT_EQ(utf16Length(withEmoji), 4u);
    EXPECT_EQ(utf16Substring(persian, 1, 2), "لا");
    // A length that runs past the end is clamped, leaving just "c". A start past the end gives an
    // empty string, not an error.
    EXPECT_EQ(utf16Substring("abc", 2, 99), "c");
    EXPECT_EQ(utf16Substring("abc", 99, 1), "");
    // Units 1 and 2 ("23") are replaced by "x".
    EXPECT_EQ(utf16ReplacingRange("1234", 1, 2, "x"), "1x4");
    EXPECT_EQ(utf16CharacterAt(persian, 0), u'س');
    // Index 4 equals the length, so it is out of range and yields no character.
    EXPECT_EQ(utf16CharacterAt(persian, 4), std::nullopt);
}

// In "a😀b" the emoji occupies units 1 and 2, so index 2 is its low half. A slice starting there is
// widened back to include the whole pair. A slice ending after unit 1 is widened forward to
// include it. Removing one unit at 2 removes both units.
TEST(TextTest, NeverSplitsASurrogatePair) {
    const std::string withEmoji = "a\U0001F600b";
    EXPECT_EQ(utf16Substring(withEmoji, 2, 2), "\U0001F600b");
    EXPECT_EQ(utf16Substring(withEmoji, 0, 2), "a\U0001F600");
    EXPECT_EQ(utf16ReplacingRange(withEmoji, 2, 1, ""), "ab");
}

TEST(TextTest, MalformedUtf8DecodesAsReplacement) {
    // A lone lead byte becomes one U+FFFD. The truncated three-byte sequence E0 80 gives one
    // U+FFFD per bad byte, hence two.
    EXPECT_EQ(toUtf16("\xC3"), u"\uFFFD");
    EXPECT_EQ(toUtf16("a\xE0\x80"), u"a\uFFFD\uFFFD");
    // A lone high surrogate cannot be encoded in UTF-8, so it becomes U+FFFD.
    EXPECT_EQ(toUtf8(u"\xD800x"), "\uFFFDx");
    // Counted as they decode.
    for (const std::string text : {"\xC3", "a\xE0\x80", "\xF0\x9F\x98\x80\xF0", "\xED\xA0\x80\U0001F600"})
        EXPECT_EQ(utf16Length(text), toUtf16(text).size()) << text;
}

// The tab and the space separators count as whitespace. Line breaks such as \n and \f count only
// for the OrLineBreak variant. Zero-width characters and U+2028 count as neither.
TEST(TextTest, WhitespaceIsTheTabAndEverySpaceSeparator) {
    struct Case {
        char16_t c;
        bool whitespace, orLineBreak;
    };
    const Case cases[] = {
        {u' ', true, true},        {u'\t', true, true},       {u'\u00A0', true, true},
        {u'\u2000', true, true},   {u'\u200A', true, true},   {u'\u3000', true, true},
        {u'\n', false, true},      {u'\f', false, true},      {u'\u200B', false, false},
        {u'\u200C', false, false}, {u'\u2028', false, false}, {u'a', false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isWhitespace(c.c), c.whitespace) << static_cast<int>(c.c);
        EXPECT_EQ(isWhitespaceOrLineBreak(c.c), c.orLineBreak) << static_cast<int>(c.c);
    }
}

TEST(TextTest, SplitsAtEverySeparatorKeepingEmptyPieces) {
    using Pieces = std::vector<std::string>;
    // A trailing separator yields a trailing empty piece, and adjacent separators yield an empty
    // piece between them.
    EXPECT_EQ(platform::componentsSeparatedByString("a\r\nb\r\n", "\r\n"), (Pieces{"a", "b", ""}));
    EXPECT_EQ(platform::componentsSeparatedByString("1\t\t3", "\t"), (Pieces{"1", "", "3"}));
    // Empty input still gives one empty piece, and an empty separator leaves the string unsplit.
    EXPECT_EQ(platform::componentsSeparatedByString("", "\t"), (Pieces{""}));
    EXPECT_EQ(platform::componentsSeparatedByString("a\nb", ""), (Pieces{"a\nb"}));
}

// Leading spaces, a sign and an exponent are accepted. Parsing stops at the first character that
// cannot continue a number, so "51,4" reads 51. Text with no leading number, including "nan" and
// "inf", reads 0.
TEST(TextTest, DoubleValueReadsTheLeadingNumber) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"35.7", 35.7}, {"35.7x", 35.7}, {"  -2.5", -2.5}, {"+1e2", 100}, {"x35", 0},
        {"", 0},        {"nan", 0},      {"inf", 0},       {"51,4", 51},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(platform::doubleValue(text), value) << text;
}

// Components are compared as numbers, so 10.0 is above 9.3 and "7.00" equals "7.0". An extra
// component makes a version larger even when it is zero, so "7.0" is below "7.0.0".
TEST(VersionCompareTest, ComparesNumerically) {
    EXPECT_TRUE(versionIsAtLeast("7.0.3", "7.0"));
    EXPECT_TRUE(versionIsAtLeast("7.0", "7.0"));
    EXPECT_FALSE(versionIsAtLeast("9.3", "10.0"));
    EXPECT_TRUE(versionIsAtLeast("10.0", "9.3"));
    EXPECT_EQ(compareNumerically("7.00", "7.0"), ComparisonResult::Same);
    EXPECT_EQ(compareNumerically("7.0", "7.0.0"), ComparisonResult::Ascending);
}

} // namespace
} // namespace text_test
