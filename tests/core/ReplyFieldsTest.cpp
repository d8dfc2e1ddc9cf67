#include "core/BKReplyFields.h"

#include <gtest/gtest.h>

#include <string>
#include <unicode/unistr.h>

namespace reply_fields_test {
namespace {

// A field as the server packs it: the given UTF-16 code units, sent as UTF-8.
std::string fieldOf(const std::u16string& units) {
    std::string text;
    icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())).toUTF8String(text);
    return text;
}

struct Case {
    std::string input;
    std::string expected;
};

TEST(ReplyFieldsTest, UnpackDigitPairsTurnsEachCodeIntoItsDigits) {
    const Case cases[] = {
        {fieldOf({12, 5, 99}), "120599"},
        {fieldOf({123}), "123"},
        {fieldOf({0, 9, 10}), "000910"},
        {fieldOf({0xFFFF}), "65535"},
        // A character beyond the BMP is two code units.
        {fieldOf({0xD83D, 0xDE00}), "5535756832"},
        // Bytes that are not UTF-8 read as U+FFFD, a lone lead byte at the end included.
        {"\xFF", "65533"},
        {std::string("\x0C", 1) + "\xD9", "1265533"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unpackDigitPairs(c.input), c.expected) << "expected " << c.expected;
    }
}

TEST(ReplyFieldsTest, UnpackMarkedDigitPairsDropsTheMarkerAndForPTheFirstDigit) {
    const Case cases[] = {
        {fieldOf({u'p', 1, 23}), "123"},
        {fieldOf({u'u', 1, 23}), "0123"},
        {fieldOf({u'p', 123}), "23"},
        {"p", ""},
        {"u", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unpackMarkedDigitPairs(c.input), c.expected) << "expected " << c.expected;
    }
}

TEST(ReplyFieldsTest, StripLeadingZeros) {
    const Case cases[] = {
        {"000125", "125"},
        {"0000", "0"},
        {"0", "0"},
        {"00", "0"},
        {"1200", "1200"},
        {"0105", "105"},
        {"", ""},
        // Far longer than any 64-bit integer: no overflow, no sign flip.
        {"0" + std::string(40, '0') + "7", "7"},
        {"0" + std::string(30, '9'), std::string(30, '9')},
        {"0" + std::string(30, '0'), "0"},
        // Characters the server never sends go with the zeros before the first significant digit.
        {"0-5", "5"},
        {"0abc", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stripLeadingZeros(c.input), c.expected) << "input " << c.input;
    }
}

TEST(ReplyFieldsTest, GroupThousandsCountsFromTheRight) {
    const Case cases[] = {
        {"1234567", "1,234,567"},
        {"123", "123"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1", "1"},
        {"", ""},
        // Persian digits are characters too and stay whole.
        {"۱۲۳۴", "۱,۲۳۴"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(groupThousands(c.input), c.expected) << "input " << c.input;
    }
}

// A date or time takes its places from `at` on; digits that end early leave short or empty pieces and
// never a throw.
TEST(ReplyFieldsTest, DatesAndTimesTakeWhatTheDigitsHold) {
    const struct {
        std::string digits;
        std::size_t at;
        std::string date, time;
    } cases[] = {
        {"14030521", 0, "1403/05/21", "14:03:05"},
        {"x140305210930155", 1, "1403/05/21", "14:03:05"},
        {"14030521093015", 8, "0930/15/", "09:30:15"},
        {"1403052", 0, "1403/05/2", "14:03:05"},
        {"7903", 0, "7903//", "79:03:"},
        {"12", 1, "2//", "2::"},
        {"", 0, "//", "::"},
        {"1403", 5, "//", "::"},
        {"14030521", std::string::npos, "//", "::"},
        {"14030521", std::string::npos - 3, "//", "::"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateWithSlashes(c.digits, c.at), c.date) << c.digits << " from " << c.at;
        EXPECT_EQ(timeWithColons(c.digits, c.at), c.time) << c.digits << " from " << c.at;
    }
}

// The first character is one code unit, so a Persian letter leads whole and the rest keeps its bytes.
TEST(ReplyFieldsTest, SplitFirstCharacterTakesOneCodeUnit) {
    using Split = std::optional<std::pair<std::string, std::string>>;
    const std::pair<std::string, Split> cases[] = {
        {fieldOf({u'j', u'u', 1, 23}), Split({"j", fieldOf({u'u', 1, 23})})},
        {"-", Split({"-", ""})},
        {"ب" + fieldOf({u'p', 5}), Split({"ب", fieldOf({u'p', 5})})},
        {"\xFFu", Split({"\xEF\xBF\xBD", "u"})},
        {"", std::nullopt},
    };
    for (const auto& [field, split] : cases) {
        EXPECT_EQ(splitFirstCharacter(field), split) << field;
    }
}

} // namespace
} // namespace reply_fields_test
