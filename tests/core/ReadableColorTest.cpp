// The contrast of two colours as their relative luminances give it, and the colour a text is drawn in:
// its own where it reads at 3:1 or more on what it stands on, else black or white, whichever reads better.
#include "core/BKReadableColor.h"

#include <gtest/gtest.h>

#include <string>

namespace readable_color_test {
namespace {

platform::ColorRef rgb(double red, double green, double blue) {
    return platform::Color::rgb255(red, green, blue);
}

struct Contrast {
    platform::ColorRef first, second;
    double ratio;
};

TEST(ReadableColorTest, ContrastFollowsTheRelativeLuminancesEitherWayRound) {
    const Contrast cases[] = {
        {platform::Color::black(), platform::Color::white(), 21},
        {rgb(12, 0, 240), rgb(12, 0, 240), 1},
        // The first-run text colour on the black background the theme offers, and on the first-run one.
        {rgb(68, 68, 68), platform::Color::black(), 2.16},
        {rgb(68, 68, 68), rgb(239, 239, 244), 8.50},
        // The bar's white title on the light grey, the yellow-green and the light green bars.
        {platform::Color::white(), rgb(192, 192, 192), 1.82},
        {platform::Color::white(), rgb(202, 215, 40), 1.58},
        {platform::Color::white(), rgb(150, 214, 127), 1.72},
        {platform::Color::white(), rgb(12, 0, 240), 9.24},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(BKContrastRatio(*c.first, *c.second), c.ratio, 0.01);
        EXPECT_DOUBLE_EQ(BKContrastRatio(*c.first, *c.second), BKContrastRatio(*c.second, *c.first));
    }
}

struct Case {
    const char* what;
    platform::ColorRef text, behind;
    // Null: the text's own colour object is kept.
    platform::ColorRef drawn;
};

TEST(ReadableColorTest, ATextKeepsItsColourWhereItReadsAndIsDrawnInBlackOrWhiteWhereItDoesNot) {
    const Case cases[] = {
        {"dark grey on the first-run background", rgb(68, 68, 68), rgb(239, 239, 244), nullptr},
        {"dark grey on black", rgb(68, 68, 68), platform::Color::black(), platform::Color::white()},
        {"white on light grey", platform::Color::white(), rgb(192, 192, 192), platform::Color::black()},
        {"white on yellow-green", platform::Color::white(), rgb(202, 215, 40), platform::Color::black()},
        {"white on the bank's blue", platform::Color::white(), rgb(12, 0, 240), nullptr},
        {"red on red", rgb(255, 0, 0), rgb(255, 0, 0), platform::Color::black()},
        {"blue on black", rgb(0, 0, 255), platform::Color::black(), platform::Color::white()},
        // Half-transparent black shows as a mid grey over white: too faint.
        {"half-transparent black on white", platform::Color::rgba(0, 0, 0, 0.3), platform::Color::white(),
         platform::Color::black()},
        {"a missing text colour, the platform's black, on black", nullptr, platform::Color::black(),
         platform::Color::white()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto drawn = BKReadableTextColor(c.text, c.behind);
        ASSERT_TRUE(drawn);
        if (!c.drawn) {
            EXPECT_EQ(drawn, c.text);
            continue;
        }
        EXPECT_TRUE(drawn->hasSameComponents(*c.drawn));
        EXPECT_GE(BKContrastRatio(*drawn, *c.behind), kBKLeastTextContrast);
    }
}

// A marking colour that does not read is shaded toward black or white only as far as it must: it reads,
// and it is neither the black nor the white its unmarked neighbours turn to.
TEST(ReadableColorTest, AShadeKeepsItsHueWhereItCanRead) {
    const auto orange = platform::Color::orange();
    EXPECT_EQ(BKReadableShadeOf(orange, rgb(12, 0, 240)), orange) << "reads as it is";
    for (const auto& behind : {rgb(202, 215, 40), rgb(230, 230, 230), platform::Color::white()}) {
        const auto shade = BKReadableShadeOf(orange, behind);
        EXPECT_GE(BKContrastRatio(*shade, *behind), kBKLeastTextContrast);
        EXPECT_FALSE(shade->hasSameComponents(*platform::Color::black()));
        EXPECT_GT(shade->red(), shade->blue()) << "still an orange";
    }
}

TEST(ReadableColorTest, NothingBehindJudgesNothing) {
    const auto text = rgb(68, 68, 68);
    EXPECT_EQ(BKReadableTextColor(text, nullptr), text);
}

} // namespace
} // namespace readable_color_test
