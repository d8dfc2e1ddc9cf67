/*
 * Checks the map model against closed forms and published figures. It covers geodesic distance and
 * destination on the WGS84 ellipsoid, and the spherical Mercator projection onto a square world
 * MapWorldSize wide, with its map scale and road width by zoom. It also covers MapRect algebra,
 * regions built from distances, conversion between regions and map rects, and coordinate validity.
 * Local helpers rebuild the expected values independently of the library: degrees-minutes-seconds
 * conversion, radians, the ellipsoid's two radii of curvature, and a MapRect shorthand.
 */
#include "platform/services/CoordinateRegion.h"
#include "platform/services/Geodesy.h"
#include "platform/services/Location.h"
#include "platform/services/MapGeometry.h"
#include "platform/services/MapProjection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace map_model_test {
namespace {

using platform::Coordinate;
using platform::CoordinateRegion;
using platform::Location;
using platform::MapPoint;
using platform::MapRect;
using platform::MapWorldSize;

constexpr double pi = std::numbers::pi;
// WGS84 as published: semi-major axis and flattening.
constexpr double a = 6378137.0;
constexpr double f = 1 / 298.257223563;
// e2 is the first eccentricity squared, 1 - b²/a², written through the flattening.
constexpr double e2 = f * (2 - f);

double fromDegreesMinutesSeconds(double degrees, double minutes, double seconds) {
    // Only the degrees carry the sign; minutes and seconds add to the magnitude, so (-37, 57, 0)
    // gives -37.95.
    const double magnitude = std::fabs(degrees) + minutes / 60 + seconds / 3600;
    return degrees < 0 ? -magnitude : magnitude;
}

double radians(double degrees) {
    return degrees * pi / 180;
}

// Radii of curvature of the ellipsoid at a latitude: along the meridian, and of the parallel.
double meridianRadius(double latitude) {
    const double s = std::sin(radians(latitude));
    // M = a(1 - e²) / (1 - e² sin²φ)^1.5. It is smallest at the equator, about 6335439 m, and
    // grows toward the poles.
    return a * (1 - e2) / std::pow(1 - e2 * s * s, 1.5);
}
double parallelRadius(double latitude) {
    const double s = std::sin(radians(latitude));
    // N cos φ, the radius of the circle the parallel draws; at 60 degrees it is close to half of
    // a.
    return a * std::cos(radians(latitude)) / std::sqrt(1 - e2 * s * s);
}

MapRect rect(double x, double y, double width, double height) {
    return MapRect{{x, y}, {width, height}};
}

TEST(MapModelTest, GeodesicDistancesOnTheEllipsoid) {
    // A surveyed pair with a known ellipsoidal distance, given in degrees, minutes and seconds.
    const Coordinate flindersPeak{fromDegreesMinutesSeconds(-37, 57, 3.72030),
                                  fromDegreesMinutesSeconds(144, 25, 29.52440)};
    const Coordinate buninyong{fromDegreesMinutesSeconds(-37, 39, 10.15610),
                               fromDegreesMinutesSeconds(143, 55, 35.38390)};
    struct Case {
        Coordinate from;
        Coordinate to;
        double meters;
    };
    // Each case is checked in both directions where it matters, plus a point to itself, which must
    // give exactly 0.
    const Case cases[] = {
        {flindersPeak, buninyong, 54972.271},
        {buninyong, flindersPeak, 54972.271},
        // A quarter of the equator, a circle of the semi-major axis.
        {{0, 0}, {0, 90}, a * pi / 2},
        // Equator to pole: the published quarter meridian of WGS84.
        {{0, 30}, {90, 30}, 10001965.729},
        {flindersPeak, flindersPeak, 0},
    };
    for (const auto& c : cases) {
        // Half a millimetre of tolerance on distances up to a quarter meridian.
        EXPECT_NEAR(platform::geodesicDistance(c.from, c.to), c.meters, 0.0005)
            << c.from.latitude << "," << c.from.longitude << " to " << c.to.latitude << "," << c.to.longitude;
        Location from, to;
        from.coordinate = c.from;
        to.coordinate = c.to;
        // Location::distanceFrom must agree with the free function to the same tolerance.
        EXPECT_NEAR(from.distanceFrom(to), c.meters, 0.0005);
    }
}

TEST(MapModelTest, GeodesicDestinationsFollowTheBearingAndWrapTheLongitude) {
    // The equator is a geodesic: a degree of it is a fixed length. Northward lengths are measured
    // along the meridian by the inverse problem, so both directions of the solution meet.
    const double equatorDegree = a * pi / 180;
    // The length of a degree of meridian comes from the inverse solution, so this test checks the
    // direct solution against it rather than against a separately derived figure.
    const double meridianDegree = platform::geodesicDistance({0, 0}, {1, 0});
    // Twice the distance from 89.5 degrees to the pole: the path crosses the pole and comes back
    // down to 89.5 on the opposite meridian.
    const double pastThePole = 2 * platform::geodesicDistance({89.5, 0}, {90, 0});
    struct Case {
        Coordinate start;
        double bearing;
        double meters;
        Coordinate expected;
    };
    // In the date-line case, 179.5 + 1 degrees is 180.5, which must come back as -179.5. In the
    // pole case, the path reaches longitude 180 at the same latitude it started from.
    const Case cases[] = {
        {{0, 0}, 0, meridianDegree, {1, 0}},
        {{0, 0}, 90, equatorDegree, {0, 1}},
        {{0, 0}, 180, meridianDegree, {-1, 0}},
        {{0, 0}, 270, equatorDegree, {0, -1}},
        // Eastward across the date line comes back in -180...180.
        {{0, 179.5}, 90, equatorDegree, {0, -179.5}},
        // Over the pole the longitude turns half around.
        {{89.5, 0}, 0, pastThePole, {89.5, 180}},
    };
    for (const auto& c : cases) {
        const auto reached = platform::geodesicDestination(c.start, c.bearing, c.meters);
        // 1e-9 degrees is well under a millimetre on the ground.
        EXPECT_NEAR(reached.latitude, c.expected.latitude, 1e-9) << c.bearing;
        EXPECT_NEAR(reached.longitude, c.expected.longitude, 1e-9) << c.bearing;
    }
}

TEST(MapModelTest, ProjectionMatchesTheSphericalMercatorClosedFormAndGoesBack) {
    // Projected metres of the sphere of the WGS84 semi-major axis, then moved and scaled so that
    // the world's north-west corner is 0 and it is MapWorldSize wide, y growing southwards.
    const double halfWorldMeters = pi * a;
    const Coordinate coordinates[] = {
        {0, 0},
        {35.6892, 51.3890},
        {-33.8688, 151.2093},
        {51.4778, -0.0015},
        {64.1466, -21.9426},
        {-54.8019, -68.3030},
        {80, 179.999},
        {-85, -179.5},
        {12.5, 45},
    };
    for (const auto& c : coordinates) {
        const double eastMeters = a * radians(c.longitude);
        // Mercator northing, a ln tan(π/4 + φ/2); it is 0 at the equator and grows without bound
        // toward the poles.
        const double northMeters = a * std::log(std::tan(pi / 4 + radians(c.latitude) / 2));
        // x maps -πa to 0 and +πa to MapWorldSize. y is flipped so north is 0, so the origin lands
        // at the world's centre.
        const MapPoint expected{(eastMeters + halfWorldMeters) / (2 * halfWorldMeters) * MapWorldSize,
                                (halfWorldMeters - northMeters) / (2 * halfWorldMeters) * MapWorldSize};
        const MapPoint point = platform::mapPointForCoordinate(c);
        EXPECT_NEAR(point.x, expected.x, 1e-6) << c.latitude << "," << c.longitude;
        EXPECT_NEAR(point.y, expected.y, 1e-6) << c.latitude << "," << c.longitude;
        // Projecting and unprojecting must round-trip within 1e-9 degrees.
        const Coordinate back = platform::coordinateForMapPoint(point);
        EXPECT_NEAR(back.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, c.longitude, 1e-9);
    }
}

TEST(MapModelTest, ProjectionEdgesAndScale) {
    struct Case {
        Coordinate coordinate;
        MapPoint point;
    };
    // MapMaximumLatitude maps to y = 0, the latitude whose northing equals πa, which makes the
    // world square. Together with longitude -180 it gives the world's north-west corner.
    const Case edges[] = {
        {{platform::MapMaximumLatitude, -180}, {0, 0}},
        {{-platform::MapMaximumLatitude, 180}, {MapWorldSize, MapWorldSize}},
        {{0, 0}, {MapWorldSize / 2, MapWorldSize / 2}},
        // The poles lie beyond the square world and are taken as its edges.
        {{90, 0}, {MapWorldSize / 2, 0}},
        {{-90, 0}, {MapWorldSize / 2, MapWorldSize}},
    };
    for (const auto& c : edges) {
        const MapPoint point = platform::mapPointForCoordinate(c.coordinate);
        EXPECT_NEAR(point.x, c.point.x, 1e-6) << c.coordinate.latitude;
        EXPECT_NEAR(point.y, c.point.y, 1e-6) << c.coordinate.latitude;
    }

    // Along the equator the ground and the sphere agree, so the map's scale there is exact.
    const double equatorScale = 2 * pi * a / MapWorldSize;
    EXPECT_DOUBLE_EQ(platform::metersPerMapPointAtLatitude(0), equatorScale);
    // Two points 1000 map points apart on the equator's row, a quarter of the way across the
    // world.
    const MapPoint west{MapWorldSize / 4, MapWorldSize / 2}, east{MapWorldSize / 4 + 1000, MapWorldSize / 2};
    EXPECT_NEAR(platform::metersBetweenMapPoints(west, east), 1000 * equatorScale, 1e-6);
    // Mercator stretches a parallel by 1 / cos(latitude): at 60 degrees one point holds half the ground.
    EXPECT_NEAR(platform::metersPerMapPointAtLatitude(60), equatorScale / 2, 1e-12);
    // The two scale functions are reciprocals, so their product is 1 to within rounding.
    EXPECT_NEAR(platform::mapPointsPerMeterAtLatitude(60) * platform::metersPerMapPointAtLatitude(60), 1,
                1e-15);
}

TEST(MapModelTest, RoadWidthFollowsTheZoomLevel) {
    struct Case {
        double zoomScale;
        double screenPoints;
    };
    // Each zoom scale is 2^(level - 20), so level 20 is 1. Width in map points times the zoom
    // scale gives the on-screen width: 1 point through level 13, rising to 8 by level 20 and held
    // at 8 beyond.
    const Case cases[] = {
        {std::ldexp(1.0, -15), 1}, // level 5
        {std::ldexp(1.0, -7), 1},  // level 13
        {std::ldexp(1.0, -4), 4},  // level 16
        {std::ldexp(1.0, -1), 7},  // level 19
        {1, 8},                    // level 20
        {4, 8},                    // level 22
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(platform::roadWidthAtZoomScale(c.zoomScale) * c.zoomScale, c.screenPoints)
            << c.zoomScale;
    // Zero, negative and NaN scales all give no width.
    EXPECT_EQ(platform::roadWidthAtZoomScale(0), 0);
    EXPECT_EQ(platform::roadWidthAtZoomScale(-1), 0);
    EXPECT_EQ(platform::roadWidthAtZoomScale(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(MapModelTest, RectangleAlgebra) {
    // The null rect, the whole world, and a 10 by 10 square at the origin.
    const MapRect null = MapRect::null(), world = MapRect::world(), square = rect(0, 0, 10, 10);
    struct Case {
        const char* name;
        MapRect a;
        MapRect b;
        MapRect unionOf;
        MapRect intersection;
        bool intersects;
        bool aContainsB;
    };
    // Rectangles that only share an edge or a corner count as intersecting, with a zero-width or
    // zero-size intersection. Rectangles that are apart intersect in null. Null is the identity
    // for union and makes every intersection null. A flat line or a point on the edge is
    // contained.
    const Case cases[] = {
        {"overlap", square, rect(5, 5, 10, 10), rect(0, 0, 15, 15), rect(5, 5, 5, 5), true, false},
        {"inside", square, rect(2, 3, 4, 5), square, rect(2, 3, 4, 5), true, true},
        {"itself", square, square, square, square, true, true},
        {"shared edge", square, rect(10, 0, 5, 10), rect(0, 0, 15, 10), rect(10, 0, 0, 10), true, false},
        {"shared corner", square, rect(10, 10, 1, 1), rect(0, 0, 11, 11), rect(10, 10, 0, 0), true, false},
        {"apart", square, rect(20, 20, 1, 1), rect(0, 0, 21, 21), null, false, false},
        {"flat line across", square, rect(-5, 5, 20, 0), rect(-5, 0, 20, 10), rect(0, 5, 10, 0), true, false},
        {"flat line inside", square, rect(2, 5, 3, 0), square, rect(2, 5, 3, 0), true, true},
        {"point on the edge", square, rect(10, 4, 0, 0), square, rect(10, 4, 0, 0), true, true},
        {"null second", square, null, square, null, false, false},
        {"null first", null, square, square, null, false, false},
        {"both null", null, null, null, null, false, false},
        {"world and inside", world, square, world, square, true, true},
        {"world and straddling", world, rect(-10, -10, 20, 20),
         rect(-10, -10, MapWorldSize + 10, MapWorldSize + 10), square, true, false},
    };
    for (const auto& c : cases) {
        // Union, intersection and intersects are checked in both orders; contains is one-way, so
        // it is checked only as a.contains(b).
        EXPECT_EQ(c.a.unionWith(c.b), c.unionOf) << c.name;
        EXPECT_EQ(c.b.unionWith(c.a), c.unionOf) << c.name;
        EXPECT_EQ(c.a.intersection(c.b), c.intersection) << c.name;
        EXPECT_EQ(c.b.intersection(c.a), c.intersection) << c.name;
        EXPECT_EQ(c.a.intersects(c.b), c.intersects) << c.name;
        EXPECT_EQ(c.b.intersects(c.a), c.intersects) << c.name;
        EXPECT_EQ(c.a.contains(c.b), c.aContainsB) << c.name;
    }
}

TEST(MapModelTest, RectanglePointsShapesAndAccessors) {
    const MapRect null = MapRect::null(), world = MapRect::world(), square = rect(0, 0, 10, 10);
    struct PointCase {
        MapRect r;
        MapPoint p;
        bool contained;
    };
    // Point containment is half-open: the minimum edges are inside and the maximum edges outside.
    // A zero-size rect therefore contains nothing, not even its own origin.
    const PointCase points[] = {
        {world, {0, 0}, true},
        {world, {MapWorldSize - 1, MapWorldSize - 1}, true},
        {world, {MapWorldSize, 0}, false},
        {world, {-1, 5}, false},
        {square, {9.999, 0}, true},
        {square, {10, 5}, false},
        {square, {5, 10}, false},
        {rect(3, 3, 0, 0), {3, 3}, false},
        {null, {0, 0}, false},
    };
    for (const auto& c : points)
        EXPECT_EQ(c.r.contains(c.p), c.contained) << c.p.x << "," << c.p.y;

    struct ShapeCase {
        MapRect r;
        bool isNull;
        bool isEmpty;
    };
    // Null is also empty; a rect with a zero width or height is empty but not null.
    const ShapeCase shapes[] = {
        {null, true, true},
        {world, false, false},
        {square, false, false},
        {rect(1, 2, 0, 5), false, true},
        {rect(1, 2, 5, 0), false, true},
    };
    for (const auto& c : shapes) {
        EXPECT_EQ(c.r.isNull(), c.isNull);
        EXPECT_EQ(c.r.isEmpty(), c.isEmpty);
    }

    // spanning orders the corners itself, so either order gives the same rect.
    EXPECT_EQ(MapRect::spanning({5, 7}, {1, 9}), rect(1, 7, 4, 2));
    EXPECT_EQ(MapRect::spanning({1, 9}, {5, 7}), rect(1, 7, 4, 2));
    EXPECT_EQ(MapRect::spanning({4, 4}, {4, 4}), rect(4, 4, 0, 0));
    // Negative insets grow the rect on every side.
    EXPECT_EQ(square.insetBy(-2, -3), rect(-2, -3, 14, 16));
    // An inset of exactly half the width leaves a flat rect of width 0; one step further, at 6,
    // the width would be -2 and the result is null.
    EXPECT_EQ(square.insetBy(5, 1), rect(5, 1, 0, 8));
    EXPECT_TRUE(square.insetBy(6, 0).isNull());
    EXPECT_TRUE(null.insetBy(-1, -1).isNull());

    const MapRect r = rect(2, 3, 4, 6);
    // The midpoints are the minimum plus half the width or height, as in rect(2, 3, 4, 6).
    EXPECT_EQ((std::array{r.minX(), r.midX(), r.maxX(), r.width()}), (std::array{2.0, 4.0, 6.0, 4.0}));
    EXPECT_EQ((std::array{r.minY(), r.midY(), r.maxY(), r.height()}), (std::array{3.0, 6.0, 9.0, 6.0}));
}

TEST(MapModelTest, RegionsFromDistancesMatchTheEllipsoidsRadii) {
    // Short arcs against the radii of curvature of the ellipsoid at the centre.
    const double latitudes[] = {-60, -35.7, 0, 12.5, 35.7, 45, 70};
    for (double latitude : latitudes) {
        for (double meters : {1000.0, 9000.0}) {
            // The first distance sets the latitude span and the second the longitude span; the
            // width asked is twice the height.
            const CoordinateRegion region =
                platform::regionWithDistance({latitude, 51.4}, meters, 2 * meters);
            EXPECT_EQ(region.center, (Coordinate{latitude, 51.4}));
            // The meridian's curvature changes along the arc: a few parts in a billion over 9 km.
            const double latitudeDelta = meters / meridianRadius(latitude) * 180 / pi;
            EXPECT_NEAR(region.span.latitudeDelta, latitudeDelta, latitudeDelta * 1e-8)
                << latitude << " " << meters;
            const double longitudeDelta = 2 * meters / parallelRadius(latitude) * 180 / pi;
            // The tolerance is tighter than for latitude because a parallel is a true circle, so
            // arc over radius is exact along it.
            EXPECT_NEAR(region.span.longitudeDelta, longitudeDelta, longitudeDelta * 1e-12)
                << latitude << " " << meters;
        }
    }

    // One degree each way, by the published lengths of a degree on WGS84 (to the metre).
    struct DegreeCase {
        double latitude;
        double degreeOfLatitude;
        double degreeOfLongitude;
    };
    // Published lengths of one degree of latitude and of longitude at each latitude, rounded to
    // the metre. The tolerances of 1e-5 and 2e-5 cover that rounding.
    const DegreeCase degrees[] = {
        {0, 110574, 111320},
        {30, 110852, 96486},
        {45, 111132, 78847},
        {60, 111412, 55800},
    };
    for (const auto& c : degrees) {
        const CoordinateRegion region =
            platform::regionWithDistance({c.latitude, 0}, c.degreeOfLatitude, c.degreeOfLongitude);
        EXPECT_NEAR(region.span.latitudeDelta, 1, 1e-5) << c.latitude;
        EXPECT_NEAR(region.span.longitudeDelta, 1, 2e-5) << c.latitude;
    }

    // Near a pole the arc stops at the pole and the parallel is shorter than the width asked.
    const CoordinateRegion polar = platform::regionWithDistance({89.99, 0}, 100000, 100000);
    // The northern half stops 0.01 degrees up, at the pole. The southern 50 km is divided by about
    // 111694 m, roughly the length of a degree of meridian near the pole.
    EXPECT_NEAR(polar.span.latitudeDelta, 0.01 + 50000.0 / 111694, 1e-4);
    // The parallel at 89.99 degrees is only a few kilometres round, shorter than the 100 km asked,
    // so the span takes the whole 360 degrees.
    EXPECT_EQ(polar.span.longitudeDelta, 360);
    // Negative distances give a zero span rather than a negative one.
    EXPECT_EQ(platform::regionWithDistance({10, 10}, -5, -5).span, (platform::CoordinateSpan{0, 0}));
}

TEST(MapModelTest, RegionsAndMapRectangles) {
    // Centred on the equator the two conversions undo each other.
    const MapRect equatorial = rect(MapWorldSize / 2 - 1000, MapWorldSize / 2 - 500, 2000, 1000);
    const MapRect back = platform::mapRectForRegion(platform::regionForMapRect(equatorial));
    EXPECT_NEAR(back.minX(), equatorial.minX(), 1e-6);
    EXPECT_NEAR(back.minY(), equatorial.minY(), 1e-6);
    EXPECT_NEAR(back.width(), equatorial.width(), 1e-6);
    EXPECT_NEAR(back.height(), equatorial.height(), 1e-6);

    const CoordinateRegion whole = platform::regionForMapRect(MapRect::world());
    EXPECT_NEAR(whole.center.latitude, 0, 1e-9);
    EXPECT_NEAR(whole.center.longitude, 0, 1e-9);
    // The world's latitude span runs between the projection's limits, not the poles.
    EXPECT_NEAR(whole.span.latitudeDelta, 2 * platform::MapMaximumLatitude, 1e-9);
    EXPECT_NEAR(whole.span.longitudeDelta, 360, 1e-9);

    // North of the equator the map stretches the northern half of a region more than the southern.
    const CoordinateRegion northern{{60, 20}, {10, 10}};
    // The map rect runs from the region's north-west corner (65, 15) to its south-east corner (55,
    // 25).
    const MapRect stretched = platform::mapRectForRegion(northern);
    const MapPoint center = platform::mapPointForCoordinate(northern.center);
    EXPECT_NEAR(stretched.midX(), center.x, 1e-6);
    // Mercator stretches latitudes nearer the pole more, so the rect's midpoint lies north of the
    // centre's map point, with a smaller y.
    EXPECT_LT(stretched.midY(), center.y);
    EXPECT_NEAR(stretched.minY(), platform::mapPointForCoordinate({65, 15}).y, 1e-6);
    EXPECT_NEAR(stretched.maxY(), platform::mapPointForCoordinate({55, 25}).y, 1e-6);
}

TEST(MapModelTest, CoordinateValidity) {
    struct Case {
        Coordinate c;
        bool valid;
    };
    // The bounds ±90 and ±180 are themselves valid; anything past them, or NaN in either part, is
    // not.
    const Case cases[] = {
        {{90, 180}, true},    {{-90, -180}, true},        {{35.7, 51.4}, true},       {{90.0001, 0}, false},
        {{0, -180.5}, false}, {{std::nan(""), 0}, false}, {{0, std::nan("")}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.c.isValid(), c.valid) << c.c.latitude << "," << c.c.longitude;
}

} // namespace
} // namespace map_model_test
