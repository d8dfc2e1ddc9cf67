/*
 * Wraps GeographicLib's WGS84 geodesic and ellipsoid to give distances, destinations and the
 * degree spans of arcs of a given length. Every call uses the library's shared WGS84 instances,
 * and the code keeps no state of its own.
 */
#include "platform/services/Geodesy.h"

#include <GeographicLib/Ellipsoid.hpp>
#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <numbers>

namespace platform {

double geodesicDistance(Coordinate from, Coordinate to) {
    double meters = 0;
    GeographicLib::Geodesic::WGS84().Inverse(from.latitude, from.longitude, to.latitude, to.longitude,
                                             meters);
    return meters;
}

Coordinate geodesicDestination(Coordinate start, double bearingDegrees, double meters) {
    Coordinate reached;
    GeographicLib::Geodesic::WGS84().Direct(start.latitude, start.longitude, bearingDegrees, meters,
                                            reached.latitude, reached.longitude);
    return reached;
}

double latitudeDeltaForMeridianArc(double latitude, double meters) {
    // The rectifying latitude grows in proportion to the distance along the meridian, so half the
    // arc each way is a fixed step of it.
    const auto& earth = GeographicLib::Ellipsoid::WGS84();
    const double center = earth.RectifyingLatitude(std::clamp(latitude, -90.0, 90.0));
    // Pole to equator is 90 degrees of rectifying latitude over QuarterMeridian metres, so half
    // the arc scales by 90 / QuarterMeridian. Half a quarter meridian each side gives a 45-degree
    // step.
    const double step = 90 * (std::max(meters, 0.0) / 2) / earth.QuarterMeridian();
    // Clamping at 90 and -90 stops the arc at the poles. From the equator, a length of four
    // quarter meridians gives steps of 180, which are clamped to a span of 180.
    const double north = earth.InverseRectifyingLatitude(std::min(center + step, 90.0));
    const double south = earth.InverseRectifyingLatitude(std::max(center - step, -90.0));
    return north - south;
}

double longitudeDeltaForParallelArc(double latitude, double meters) {
    const double radius = GeographicLib::Ellipsoid::WGS84().CircleRadius(std::clamp(latitude, -90.0, 90.0));
    const double length = std::max(meters, 0.0);
    if (length == 0)
        return 0;
    // A whole parallel or more covers all longitudes. At a pole the radius is 0, so any positive
    // length lands here and the division below never sees a zero radius.
    if (length >= 2 * std::numbers::pi * radius)
        return 360;
    // Length over radius is the angle in radians; at the equator, about 111,319 metres give about
    // 1 degree.
    return length / radius * 180 / std::numbers::pi;
}

} // namespace platform
