/*
 * Converts between coordinates and flat map points with the spherical Mercator formulas, and
 * derives the ground scale, distances and road widths from them.
 */
#include "platform/services/MapProjection.h"

#include "platform/services/Geodesy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double pi = std::numbers::pi;

double radians(double degrees) {
    return degrees * pi / 180;
}
double degrees(double radians) {
    return radians * 180 / pi;
}

} // namespace

MapPoint mapPointForCoordinate(Coordinate coordinate) {
    const double latitude = radians(std::clamp(coordinate.latitude, -MapMaximumLatitude, MapMaximumLatitude));
    // Example: latitude 0, longitude 0 gives x = 180 / 360 × MapWorldSize and y = (1 - 0) / 2 ×
    // MapWorldSize, the world's centre.
    const double x = (coordinate.longitude + 180) / 360 * MapWorldSize;
    const double y = (1 - std::asinh(std::tan(latitude)) / pi) / 2 * MapWorldSize;
    return {x, y};
}

Coordinate coordinateForMapPoint(MapPoint point) {
    const double longitude = point.x / MapWorldSize * 360 - 180;
    const double latitude = degrees(std::atan(std::sinh(pi * (1 - 2 * point.y / MapWorldSize))));
    return {latitude, longitude};
}

double metersPerMapPointAtLatitude(double latitude) {
    // Spreads the length of the parallel at this latitude over the world's width. At latitude 60
    // the cosine is 0.5, so a point covers half the metres it covers at the equator.
    return 2 * pi * MapSphereRadius * std::cos(radians(latitude)) / MapWorldSize;
}

double mapPointsPerMeterAtLatitude(double latitude) {
    return 1 / metersPerMapPointAtLatitude(latitude);
}

double metersBetweenMapPoints(MapPoint a, MapPoint b) {
    return geodesicDistance(coordinateForMapPoint(a), coordinateForMapPoint(b));
}

double roadWidthAtZoomScale(double zoomScale) {
    // Written as a negated greater-than so NaN also returns 0, and log2 never sees zero or a
    // negative value.
    if (!(zoomScale > 0))
        return 0;
    // At zoom scale 1 a 256-point tile covers 256 map points: zoom level 20.
    const double zoomLevel = std::log2(zoomScale) + 20;
    // Example: zoom scale 1 gives level 20, 8 screen points and 8 map points. Zoom scale 1/256
    // gives level 12, which is clamped to 1 screen point and makes 256 map points.
    const double screenPoints = std::clamp(zoomLevel - 12, 1.0, 8.0);
    return screenPoints / zoomScale;
}

} // namespace platform
