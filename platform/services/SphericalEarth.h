#pragma once

#include "platform/services/Location.h"

namespace platform {

// Plain great-circle geometry on a sphere of the earth's mean radius: good to a fraction of a
// percent, enough to walk a simulated device about and to thin out nearby fixes. Not for distances
// that a customer reads.
inline constexpr double kMeanEarthRadiusMetres = 6'371'008.8;

// The great-circle distance in metres between two coordinates (haversine form, exact for close points).
double sphericalDistance(Coordinate from, Coordinate to);

// The coordinate reached from `start` going `metres` along the great circle that leaves it at
// `bearingDegrees` (clockwise from north). Longitudes come back in -180...180.
Coordinate sphericalDestination(Coordinate start, double bearingDegrees, double metres);

} // namespace platform
