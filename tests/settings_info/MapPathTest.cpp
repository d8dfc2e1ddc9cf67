/*
 * Tests MapPath, the growing track of map points, and MapPathRenderer, which turns those points
 * into a stroked path. The track cases cover the first point and its thousand-metre bounds, the
 * ten-metre filter on new positions, doubling of the point buffer past its capacity and growth of
 * the bounds by a thousand-metre margin. The renderer cases feed raw map points and clip
 * rectangles to the path builder and check the stroke recorded when a tile is drawn. Helpers turn
 * metres east or south into coordinates so distances can be set exactly.
 */
#include "settings_info/MapPath.h"
#include "settings_info/MapPathRenderer.h"

#include "platform/render/Recorder.h"
#include "platform/services/Geodesy.h"
#include "platform/services/MapProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace map_path_test {
namespace {

using namespace platform;

constexpr Coordinate kStart{35.7000, 51.4000};

// Map points per metre at the equator, from the projection's closed form: the world's width over
// the circumference of its sphere.
const double kMapPointsPerMeterAtEquator = MapWorldSize / (2 * std::numbers::pi * MapSphereRadius);

// Keeps the latitude and shifts only the longitude, so the result lies on the same parallel and
// the segment from the start runs due east.
Coordinate metersEastOf(Coordinate from, double meters) {
    return {from.latitude, from.longitude + longitudeDeltaForParallelArc(from.latitude, meters)};
}

// Bearing 180 is due south along the geodesic, so the longitude stays that of the start.
Coordinate metersSouthOf(Coordinate from, double meters) {
    return geodesicDestination(from, 180, meters);
}

void expectRectNear(const MapRect& actual, const MapRect& expected, const std::string& name) {
    // A thousandth of a map point absorbs rounding in the metre-to-map-point conversions.
    constexpr double tolerance = 1e-3;
    EXPECT_NEAR(actual.minX(), expected.minX(), tolerance) << name;
    EXPECT_NEAR(actual.minY(), expected.minY(), tolerance) << name;
    EXPECT_NEAR(actual.width(), expected.width(), tolerance) << name;
    EXPECT_NEAR(actual.height(), expected.height(), tolerance) << name;
}

TEST(MapPathTest, StartsAsOnePointAtTheCornerOfAThousandMetreSquare) {
    auto path = MapPath::initWithCenterCoordinate(kStart);

    EXPECT_EQ(path->pointCount(), 1u);
    EXPECT_EQ(path->pointBufferCapacity(), 1000u);
    const MapPoint first = mapPointForCoordinate(kStart);
    EXPECT_EQ(path->pointBuffer()[0], first);
    EXPECT_NEAR(path->coordinate().latitude, kStart.latitude, 1e-9);
    EXPECT_NEAR(path->coordinate().longitude, kStart.longitude, 1e-9);
    // One thousand metres in map points at the start's latitude; the bounds are a square of this
    // side with the first point at their minimum corner.
    const double side = 1000 * mapPointsPerMeterAtLatitude(kStart.latitude);
    expectRectNear(path->boundingMapRect(), {first, {side, side}}, "initial bounds");
}

TEST(MapPathTest, KeepsOnlyPositionsMoreThanTenMetresFromTheLastKeptOne) {
    struct Case {
        const char* name;
        double metersSouth;
        bool kept;
    };
    // 9.9 and 10.1 m bracket the ten-metre limit, and the same place checks a zero step.
    const Case cases[] = {
        {"the same place", 0, false},
        {"9.9 m", 9.9, false},
        {"10.1 m", 10.1, true},
        {"40 m", 40, true},
    };
    for (const auto& c : cases) {
        auto path = MapPath::initWithCenterCoordinate(kStart);
        const Coordinate next = metersSouthOf(kStart, c.metersSouth);
        // Starting true shows that the call itself writes false.
        bool changed = true;

        const MapRect redraw = path->addCoordinateBoundingMapRectChanged(next, &changed);

        EXPECT_FALSE(changed) << c.name; // every kept step here stays inside the first square
        EXPECT_EQ(path->pointCount(), c.kept ? 2u : 1u) << c.name;
        // A kept point's redraw rectangle spans just the new segment, from the previous point to
        // the new one.
        if (c.kept)
            EXPECT_EQ(redraw, MapRect::spanning(mapPointForCoordinate(kStart), mapPointForCoordinate(next)))
                << c.name;
        else
            EXPECT_TRUE(redraw.isNull()) << c.name;
    }
}

TEST(MapPathTest, TheThousandAndFirstPointDoublesTheCapacityAndKeepsEveryPoint) {
    auto path = MapPath::initWithCenterCoordinate(kStart);
    std::vector<MapPoint> expected{mapPointForCoordinate(kStart)};
    for (int i = 1; i <= 1000; ++i) {
        // Each step is 0.0002 degrees of latitude, about 22 m, so every position passes the
        // ten-metre filter and is kept.
        const Coordinate next{kStart.latitude - 0.0002 * i, kStart.longitude};
        ASSERT_FALSE(path->addCoordinateBoundingMapRectChanged(next, nullptr).isNull()) << i;
        expected.push_back(mapPointForCoordinate(next));
        // After the 999th addition the buffer holds 1000 points and is full, yet not grown; only
        // the next point grows it.
        if (i == 999) {
            EXPECT_EQ(path->pointCount(), 1000u);
            EXPECT_EQ(path->pointBufferCapacity(), 1000u);
        }
    }

    EXPECT_EQ(path->pointCount(), 1001u);
    EXPECT_EQ(path->pointBufferCapacity(), 2000u);
    // The callback receives the points and their count; comparing every one shows the doubling
    // copied all of them in order.
    path->readPointsWithBlockAndWait([&](const MapPoint* points, std::uint64_t count) {
        ASSERT_EQ(count, expected.size());
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(points[i], expected[i]) << i;
    });
}

TEST(MapPathTest, ASegmentLeavingTheBoundsEastwardsGrowsThemPastItsEndAndAnInnerOneDoesNot) {
    auto path = MapPath::initWithCenterCoordinate(kStart);
    const MapRect initial = path->boundingMapRect();
    bool changed = true;

    // Inside the first square: 400 m east and 400 m south.
    path->addCoordinateBoundingMapRectChanged(metersSouthOf(metersEastOf(kStart, 400), 400), &changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(path->boundingMapRect(), initial);

    // Due east, 2000 m from the start, beyond the square's east side.
    const Coordinate eastern{kStart.latitude, metersEastOf(kStart, 2000).longitude};
    // Index 1 is the point kept by the previous step, where the new segment starts.
    const MapPoint last = path->pointBuffer()[1];
    const MapPoint end = mapPointForCoordinate(eastern);
    const MapRect redraw = path->addCoordinateBoundingMapRectChanged(eastern, &changed);

    EXPECT_TRUE(changed);
    EXPECT_EQ(redraw, MapRect::spanning(last, end));
    // The margin is measured at the latitude of the segment's north-west corner: the start's.
    const double margin = 1000 * mapPointsPerMeterAtLatitude(kStart.latitude);
    const MapRect grown = path->boundingMapRect();
    EXPECT_NEAR(grown.maxX(), end.x + margin, 1e-3);
    // West, north and south are unchanged: the segment runs from 400 m south of the start up to
    // the start's latitude, both inside the first square.
    EXPECT_EQ(grown.minX(), initial.minX());
    EXPECT_EQ(grown.minY(), initial.minY());
    EXPECT_DOUBLE_EQ(grown.maxY(), initial.maxY());

    // Back west, inside the grown bounds.
    path->addCoordinateBoundingMapRectChanged(metersSouthOf(metersEastOf(kStart, 1500), 300), &changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(path->boundingMapRect(), grown);
}

TEST(MapPathTest, GrowingTheBoundsAddsAThousandMetresOnEachSideTheRectangleReachesPast) {
    // Bounds 1000 map points square on the equator, where 1000 m is a known number of map points.
    const double x = MapWorldSize / 2, y = MapWorldSize / 2;
    // m is 1000 m in map points at the equator, so the margins below are exact.
    const double m = 1000 * kMapPointsPerMeterAtEquator;
    const MapRect bounds{{x, y}, {1000, 1000}};
    struct Case {
        const char* name;
        MapRect bounds;
        MapRect include;
        MapRect expected;
    };
    // For north the rectangle starts 50 above the bounds, so the top moves to y - 50 - m and the
    // height becomes 1000 + 50 + m; a side the rectangle does not pass keeps its edge. In the last
    // case the east side would grow to 10 + m past the bounds but stops at the world's width,
    // giving a width of 2000.
    const Case cases[] = {
        {"inside", bounds, {{x + 100, y + 100}, {10, 10}}, bounds},
        {"north", bounds, {{x + 100, y - 50}, {10, 60}}, {{x, y - 50 - m}, {1000, 1050 + m}}},
        {"south", bounds, {{x + 100, y + 990}, {10, 60}}, {{x, y}, {1000, 1050 + m}}},
        {"west", bounds, {{x - 50, y + 100}, {60, 10}}, {{x - 50 - m, y}, {1050 + m, 1000}}},
        {"east", bounds, {{x + 990, y + 100}, {60, 10}}, {{x, y}, {1050 + m, 1000}}},
        {"north-west",
         bounds,
         {{x - 50, y - 50}, {60, 60}},
         {{x - 50 - m, y - 50 - m}, {1050 + m, 1050 + m}}},
        {"past the world's east edge",
         {{MapWorldSize - 1000, y}, {1000, 1000}},
         {{MapWorldSize - 10, y + 100}, {10, 10}},
         {{MapWorldSize - 1000, y}, {1000, 1000}}},
        {"east, cut at the world's edge",
         {{MapWorldSize - 2000, y}, {1000, 1000}},
         {{MapWorldSize - 1010, y + 100}, {20, 10}},
         {{MapWorldSize - 2000, y}, {2000, 1000}}},
    };
    for (const auto& c : cases)
        expectRectNear(MapPath::growOverlayBoundsToInclude(c.bounds, c.include), c.expected, c.name);
}

// Path points rounded to whole map points: "M0,0 L100,0".
std::string describe(const std::optional<Path>& path) {
    // An absent path reads "none", told apart from a present path with no elements, which reads as
    // an empty string.
    if (!path)
        return "none";
    std::string text;
    for (const auto& element : path->elements()) {
        Point point;
        // Any element other than a move or a line shows as '?'.
        char kind = '?';
        if (const auto* move = std::get_if<Path::MoveTo>(&element)) {
            kind = 'M';
            point = move->point;
        } else if (const auto* line = std::get_if<Path::LineTo>(&element)) {
            kind = 'L';
            point = line->point;
        }
        if (!text.empty())
            text += ' ';
        // Coordinates are rounded to the nearest whole map point, so 4.99 reads 5.
        text += kind + std::to_string(std::lround(point.x)) + ',' + std::to_string(std::lround(point.y));
    }
    return text;
}

TEST(MapPathRendererTest, BuildsTheLineFromTheSegmentsThatTouchTheClipRectangle) {
    // Without a track the renderer's space is the map's own, so the points below are whole map points.
    const MapPathRenderer renderer(nullptr);
    // Wide enough to hold every point of the cases, so only the distance rule decides what is
    // drawn there.
    const MapRect wide{{-1000, -1000}, {200000, 200000}};
    struct Case {
        const char* name;
        std::vector<Point> points;
        MapRect clip;
        double zoomScale;
        std::string expected;
    };
    // Spans x from 0 to 1000 and y from 0 to 100.
    const MapRect strip{{0, 0}, {1000, 100}};
    // The cases expect a point to be passed over when its offset from the last drawn point, cut to
    // whole map points, is under 5 screen points at the zoom scale, and the last point to be drawn
    // always. At scale 1, (3,4) is exactly 5 and is drawn, while (4.99,0.99) cuts to (4,0) and is
    // skipped; at 0.3 the minimum is 16.67, cut to 16. In the strip case (100,0)-(100,5000)
    // crosses the strip, (100,5000)-(200,5000) does not, and the segment coming back in begins
    // with a move.
    const Case cases[] = {
        {"no point", {}, wide, 1, "none"},
        {"one point", {{0, 0}}, wide, 1, "none"},
        {"two points", {{0, 0}, {100, 0}}, wide, 1, "M0,0 L100,0"},
        {"a segment away from the clip", {{0, 0}, {100, 0}}, {{0, 500}, {100, 100}}, 1, ""},
        {"leaving and coming back starts a new stroke",
         {{0, 0}, {100, 0}, {100, 5000}, {200, 5000}, {200, 50}},
         strip,
         1,
         "M0,0 L100,0 L100,5000 M200,5000 L200,50"},
        {"close points passed over, the last always drawn",
         {{0, 0}, {30, 0}, {60, 0}, {70, 0}},
         wide,
         0.1, // 50 map points
         "M0,0 L60,0 L70,0"},
        {"a step of exactly the minimum is drawn", {{0, 0}, {3, 4}, {20, 0}}, wide, 1, "M0,0 L3,4 L20,0"},
        {"offsets cut towards zero", {{0, 0}, {4.99, 0.99}, {20, 0}}, wide, 1, "M0,0 L20,0"},
        {"the minimum cut towards zero", {{0, 0}, {16, 0}, {100, 0}}, wide, 0.3, "M0,0 L16,0 L100,0"},
        {"a step of 2^16 wraps to nothing in 32 bits",
         {{0, 0}, {65536, 0}, {65600, 0}},
         wide,
         1,
         "M0,0 L65600,0"},
    };
    for (const auto& c : cases) {
        std::vector<MapPoint> points;
        // The renderer takes MapPoints, so each case's Points are copied into them in order.
        for (const Point& p : c.points)
            points.push_back({p.x, p.y});
        EXPECT_EQ(describe(renderer.newPathForPointsPointCountClipRectZoomScale(points.data(), points.size(),
                                                                                c.clip, c.zoomScale)),
                  c.expected)
            << c.name;
    }
}

TEST(MapPathRendererTest, StrokesTheTrackTranslucentBlueAsWideAsARoad) {
    auto track = MapPath::initWithCenterCoordinate(kStart);
    const auto renderer = std::make_shared<MapPathRenderer>(track);
    const double zoomScale = 1.0 / 64;

    Recorder alone;
    renderer->drawMapRect(track->boundingMapRect(), zoomScale, alone);
    // A track of one point has no segment, so no stroke is recorded.
    EXPECT_TRUE(alone.displayList().all<display::StrokePath>().empty()) << "one point draws nothing";

    // 100 m east is past the ten-metre filter, which gives the track its second point.
    track->addCoordinateBoundingMapRectChanged(metersEastOf(kStart, 100), nullptr);
    Recorder recorder;
    renderer->drawMapRect(track->boundingMapRect(), zoomScale, recorder);

    const auto strokes = recorder.displayList().all<display::StrokePath>();
    ASSERT_EQ(strokes.size(), 1u);
    const display::StrokePath& stroke = *strokes[0];
    EXPECT_EQ(stroke.color->red(), 0);
    EXPECT_EQ(stroke.color->green(), 0);
    EXPECT_EQ(stroke.color->blue(), 1);
    EXPECT_EQ(stroke.color->alpha(), 0.5);
    EXPECT_EQ(stroke.width, roadWidthAtZoomScale(zoomScale));
    EXPECT_EQ(stroke.cap, LineCap::Round);
    EXPECT_EQ(stroke.join, LineJoin::Round);
    Path expected;
    // The expected path goes through the renderer's own conversion of the two buffered points, so
    // the comparison does not depend on the renderer's coordinate space.
    expected.moveTo(renderer->pointForMapPoint(track->pointBuffer()[0]));
    expected.lineTo(renderer->pointForMapPoint(track->pointBuffer()[1]));
    EXPECT_EQ(stroke.path, expected);

    Recorder elsewhere;
    // A 1000-point square at the map's origin is far from the track at the start coordinate.
    renderer->drawMapRect({{0, 0}, {1000, 1000}}, zoomScale, elsewhere);
    EXPECT_TRUE(elsewhere.displayList().all<display::StrokePath>().empty()) << "a tile away from the track";
}

} // namespace
} // namespace map_path_test
