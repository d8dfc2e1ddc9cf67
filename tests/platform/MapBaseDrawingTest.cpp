/*
 * Tests the map's base drawing: the graticule spacing chosen for a span of degrees, the text of
 * degree labels, the round length and text of the scale bar, and what a MapView's drawRect
 * records. The pure functions are checked against tables and against sweeps that use isRound to
 * confirm each spacing or length is a 1-2-5 step. The recording fixture draws the view into a
 * Recorder, takes its display list and reads every DrawText. Those tests check the strings, the
 * count, and that each text rectangle lies inside the view and clear of the others.
 */
#include "platform/view/MapBaseDrawing.h"
#include "platform/render/Recorder.h"
#include "platform/view/MapView.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace map_base_drawing_test {
namespace {

using namespace platform;

// 1, 2 or 5 times a power of ten, or a quarter or an eighth of the circle.
bool isRound(double value) {
    // The widest graticule spacings are 90 and 45, which are not 1-2-5 steps.
    if (value == 90 || value == 45)
        return true;
    // decade is the largest power of ten not above value; the 1e-9 nudge keeps an exact power such
    // as 1000 from flooring to the decade below. For 0.02, log10 is about -1.7, the floor is -2,
    // decade is 0.01, and 2 times 0.01 matches.
    const double decade = std::pow(10, std::floor(std::log10(value) + 1e-9));
    for (const double step : {1.0, 2.0, 5.0}) {
        // The tolerance is relative to value, so very small spacings such as 0.001 compare as well
        // as large ones.
        if (std::fabs(value - step * decade) <= 1e-9 * value)
            return true;
    }
    return false;
}

// Boundaries come in pairs: 270 still gives 90 because it holds three lines, while 269.9 drops to
// 45. Spans of 0.003 or less, including 0, all stop at 0.001.
TEST(MapBaseDrawingTest, TheGraticuleSpacingIsTheWidestRoundStepThatGivesThreeLines) {
    const struct {
        double span, spacing;
    } cases[] = {
        {360, 90},    {270, 90},     {269.9, 45},    {135, 45},       {134.9, 20}, {60, 20},   {59.9, 10},
        {30, 10},     {29.9, 5},     {10, 2},        {3, 1},          {1, 0.2},    {0.3, 0.1}, {0.1, 0.02},
        {0.05, 0.01}, {0.01, 0.002}, {0.003, 0.001}, {0.0005, 0.001}, {0, 0.001},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(graticuleSpacingForSpan(c.span), c.spacing) << "span " << c.span;
}

TEST(MapBaseDrawingTest, BetweenThreeAndEightLinesCrossEverySpanTheSpacingsCover) {
    // Spans from 0.003 degrees to the whole circle in small steps, each starting at a few awkward places.
    for (double span = 0.003; span <= 360; span *= 1.07) {
        // The sweep multiplies the span by 1.07 each step, so it passes close to every boundary in
        // the table above.
        const double spacing = graticuleSpacingForSpan(span);
        ASSERT_TRUE(isRound(spacing)) << spacing;
        // Starting points at zero, at a negative value and off-grid around the fixture's centre,
        // so the lines rarely fall on the span's ends.
        for (const double start : {0.0, -0.37 * span, 51.3890 - span / 2, 35.6892 + span / 3}) {
            // first and last are the indices of the outermost multiples of spacing inside [start,
            // start + span]. For span 0.3 from 0 with spacing 0.1, they run from 0 to 3, which
            // gives 4 lines.
            const long first = static_cast<long>(std::ceil(start / spacing));
            const long last = static_cast<long>(std::floor((start + span) / spacing));
            const long lines = last - first + 1;
            EXPECT_GE(lines, 3) << "span " << span << " from " << start;
            EXPECT_LE(lines, 8) << "span " << span << " from " << start;
        }
    }
}

TEST(MapBaseDrawingTest, DegreeLabelsCarryTheSpacingsDecimalsAndTheirHemisphere) {
    // The spacing decides the decimals: 0.02 gives two, 0.1 gives one, and 5 gives none.
    EXPECT_EQ(latitudeLabel(35.70, 0.02), "35.70°N");
    // A product of floating-point values that only approximates 35.70 must still print the same
    // label.
    EXPECT_EQ(latitudeLabel(1785 * 0.02, 0.02), "35.70°N");
    EXPECT_EQ(latitudeLabel(-33.9, 0.1), "33.9°S");
    EXPECT_EQ(latitudeLabel(5, 5), "5°N");
    // Zero carries no hemisphere, and a tiny negative value prints as zero too.
    EXPECT_EQ(latitudeLabel(0, 0.5), "0.0°");
    EXPECT_EQ(latitudeLabel(-1e-12, 0.01), "0.00°");
    EXPECT_EQ(longitudeLabel(51.40, 0.02), "51.40°E");
    EXPECT_EQ(longitudeLabel(-122.4, 0.2), "122.4°W");
    EXPECT_EQ(longitudeLabel(0.001, 0.001), "0.001°E");
    EXPECT_EQ(longitudeLabel(-0.005, 0.005), "0.005°W");
    // The date line, from either side, carries no hemisphere.
    EXPECT_EQ(longitudeLabel(180, 10), "180°");
    EXPECT_EQ(longitudeLabel(-180, 10), "180°");
}

// Lengths step 1, 2, 5 times a power of ten down from the limit, and the text switches to
// kilometres from 1000 m. A limit of 12345678 gives 1e7, printed as "10000 km".
TEST(MapBaseDrawingTest, TheScaleBarIsTheLongestRoundLengthWithinTheLimit) {
    const struct {
        double limit, length;
        const char* text;
    } cases[] = {
        {75, 50, "50 m"},        {100, 100, "100 m"},  {199.9, 100, "100 m"},       {450, 200, "200 m"},
        {999.99, 500, "500 m"},  {1000, 1000, "1 km"}, {4999, 2000, "2 km"},        {5000, 5000, "5 km"},
        {27000, 20000, "20 km"}, {1, 1, "1 m"},        {12345678, 1e7, "10000 km"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(scaleBarLengthForMeters(c.limit), c.length) << "limit " << c.limit;
        EXPECT_EQ(scaleBarText(c.length), c.text);
    }
    // Any limit below 1 m, including zero, negative values and NaN, gives no bar.
    EXPECT_EQ(scaleBarLengthForMeters(0.99), 0);
    EXPECT_EQ(scaleBarLengthForMeters(0), 0);
    EXPECT_EQ(scaleBarLengthForMeters(-5), 0);
    EXPECT_EQ(scaleBarLengthForMeters(std::nan("")), 0);

    // The sweep multiplies the limit by 1.13 each step from 1 m up to 1e7.
    for (double limit = 1; limit < 1e7; limit *= 1.13) {
        const double length = scaleBarLengthForMeters(limit);
        EXPECT_TRUE(isRound(length)) << limit;
        // Consecutive round lengths differ by at most a factor of 2.5, from 2 to 5, so a length
        // times 2.5 that does not exceed the limit means a longer round length would have fitted.
        EXPECT_LE(length, limit);
        // The next round length would not fit.
        EXPECT_GT(length * 2.5, limit) << limit;
    }
}

// What a map view's drawing writes, read from a recording.
class MapBaseRecordingTest : public ::testing::Test {
protected:
    // A 300 by 200 view showing a region 0.1 degrees high and wide, centred near 35.69 N, 51.39 E.
    MapBaseRecordingTest() {
        map = View::make<MapView>(Rect(0, 0, 300, 200));
        map->setRegion({{35.6892, 51.3890}, {0.1, 0.1}}, false);
    }

    std::vector<std::string> textsDrawn() {
        Recorder recorder;
        map->drawRect(recorder, map->bounds());
        const DisplayList list = recorder.takeDisplayList();
        std::vector<std::string> texts;
        // Every text must at least touch the view's bounds.
        for (const auto* text : list.all<display::DrawText>()) {
            texts.push_back(text->text);
            EXPECT_TRUE(map->bounds().intersects(text->rect)) << text->text;
        }
        return texts;
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<MapView> map;
};

TEST_F(MapBaseRecordingTest, TheGraticuleIsNamedInRoundDegreesAndTheScaleBarFollowsShowsScale) {
    const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    // The view is 0.1 degrees high and about 0.18 wide: parallels every 0.02 degrees, meridians
    // every 0.05.
    const auto texts = textsDrawn();
    EXPECT_TRUE(has(texts, "35.70°N")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(has(texts, "51.40°E")) << ::testing::PrintToString(texts);
    // A quarter of the 300 points is about 4.2 km here.
    EXPECT_TRUE(has(texts, "2 km")) << ::testing::PrintToString(texts);

    map->setShowsScale(false);
    const auto withoutScale = textsDrawn();
    EXPECT_FALSE(has(withoutScale, "2 km"));
    // Hiding the scale removes exactly one text, the scale bar's, and leaves every degree label.
    EXPECT_EQ(withoutScale.size() + 1, texts.size());
}

// From the whole world down to a street, at the equator, in Tehran and near the poles' edge, on a
// phone's map and a narrow one: every text stands inside the map, clear of every other, and some
// degree labels are always there.
TEST_F(MapBaseRecordingTest, NoTwoTextsAreDrawnOverEachOtherAtAnyZoom) {
    // A near-square view and a narrow, tall one.
    for (const Size size : {Size{320, 330}, Size{150, 400}}) {
        map->setFrame(Rect({0, 0}, size));
        map->layoutIfNeeded();
        for (const Coordinate center :
             {Coordinate{0, 0}, Coordinate{35.6892, 51.3890}, Coordinate{80, -170}}) {
            // Spans shrink by a factor of 3 from the whole circle to below 0.0005 degrees.
            for (double span = 360; span > 0.0005; span /= 3) {
                SCOPED_TRACE(std::to_string(size.width) + " wide, span " + std::to_string(span) + " at " +
                             std::to_string(center.latitude));
                // The latitude span is capped at 170 degrees while the longitude span can reach
                // 360.
                map->setRegion({center, {std::min(span, 170.0), span}}, false);
                Recorder recorder;
                map->drawRect(recorder, map->bounds());
                const DisplayList list = recorder.takeDisplayList();
                const auto texts = list.all<display::DrawText>();
                // Even at the widest and narrowest zooms, at least two degree labels and the scale
                // bar must appear.
                EXPECT_GE(texts.size(), 3u) << "degree labels and the scale";
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const Rect box = texts[i]->rect;
                    EXPECT_TRUE(box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= size.width &&
                                box.maxY() <= size.height)
                        << texts[i]->text;
                    // Each pair is checked once, the later text against every earlier one.
                    for (std::size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(box.intersects(texts[j]->rect))
                            << texts[i]->text << " over " << texts[j]->text;
                }
            }
        }
    }
}

} // namespace
} // namespace map_base_drawing_test
