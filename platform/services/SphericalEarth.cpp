/*
 * Converts between coordinates and great-circle distances on a sphere of the mean radius. The
 * functions work in radians internally and return degrees and metres.
 */
#include "platform/services/SphericalEarth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double wrapLongitude(double degrees) {
    const double wrapped = std::remainder(degrees, 360.0);
    // remainder yields -180 to 180. Folding -180 into 180 gives each longitude a single form, so
    // 540 comes back as 180 and 190 as -170.
    return wrapped == -180 ? 180 : wrapped;
}
} // namespace

double sphericalDistance(Coordinate from, Coordinate to) {
    const double lat1 = from.latitude * kRadiansPerDegree;
    const double lat2 = to.latitude * kRadiansPerDegree;
    const double dLat = lat2 - lat1;
    const double dLon = (to.longitude - from.longitude) * kRadiansPerDegree;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can push h a hair outside 0 to 1, where sqrt or asin would return NaN; the clamp
    // prevents that.
    return 2 * kMeanEarthRadiusMetres * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

Coordinate sphericalDestination(Coordinate start, double bearingDegrees, double metres) {
    const double lat1 = start.latitude * kRadiansPerDegree;
    const double lon1 = start.longitude * kRadiansPerDegree;
    const double bearing = bearingDegrees * kRadiansPerDegree;
    const double angle = metres / kMeanEarthRadiusMetres;
    const double sinLat2 =
        std::sin(lat1) * std::cos(angle) + std::cos(lat1) * std::sin(angle) * std::cos(bearing);
    // The same guard applies for asin. The latitude needs no wrapping, since asin already returns
    // -90 to 90 in degrees.
    const double lat2 = std::asin(std::clamp(sinLat2, -1.0, 1.0));
    const double lon2 = lon1 + std::atan2(std::sin(bearing) * std::sin(angle) * std::cos(lat1),
                                          std::cos(angle) - std::sin(lat1) * sinLat2);
    return Coordinate{lat2 / kRadiansPerDegree, wrapLongitude(lon2 / kRadiansPerDegree)};
}

} // namespace platform
