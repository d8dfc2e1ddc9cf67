#pragma once

#include "platform/foundation/Date.h"

namespace platform {

// A place on the earth in degrees on the WGS84 ellipsoid: latitude positive to the north, longitude
// positive to the east.
struct Coordinate {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Coordinate&) const = default;

    // Latitude within -90...90 and longitude within -180...180 (both ends included, no NaN).
    bool isValid() const;
};

// One fix of the device's position, as the location manager delivers it: the coordinate, the radius
// of its uncertainty in metres (negative: the coordinate is not to be trusted) and the date the run
// loop's clock gave when it was measured.
struct Location {
    Coordinate coordinate;
    double horizontalAccuracy = 0;
    Date timestamp{};

    bool operator==(const Location&) const = default;

    // Metres along the shortest path on the WGS84 ellipsoid between the two coordinates.
    double distanceFrom(const Location& other) const;
};

// One reading of the device's compass: degrees clockwise from magnetic north, 0 up to (not
// including) 360.
struct Heading {
    double magneticHeading = 0;

    bool operator==(const Heading&) const = default;
};

} // namespace platform
