#pragma once

#include "platform/services/Location.h"

namespace platform {

// Measures on the WGS84 ellipsoid (GeographicLib).

// Metres along the shortest path (the geodesic) between two coordinates; 0 for equal ones.
double geodesicDistance(Coordinate from, Coordinate to);

// The coordinate reached from `start` going `meters` along the geodesic that leaves it at
// `bearingDegrees` (clockwise from north). Longitudes come back in -180...180.
Coordinate geodesicDestination(Coordinate start, double bearingDegrees, double meters);

// Degrees of latitude covered by a north-south arc of `meters` along a meridian, centred on
// `latitude`; the arc stops at the poles, so the result is at most 180. Negative lengths count as 0.
double latitudeDeltaForMeridianArc(double latitude, double meters);

// Degrees of longitude covered by an east-west arc of `meters` along the parallel of `latitude`;
// at most 360 (a whole parallel, and at the poles). Negative lengths count as 0.
double longitudeDeltaForParallelArc(double latitude, double meters);

} // namespace platform
