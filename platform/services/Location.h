#pragma once

#include "platform/foundation/Date.h"

namespace platform {

// A point on the earth in degrees (WGS84): north and east are positive.
struct Coordinate {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Coordinate&) const = default;
};

// Where the device was: the coordinate, the radius of its uncertainty in metres (negative: not
// valid) and the date the run loop's clock gave when it was measured.
struct Location {
    Coordinate coordinate;
    double horizontalAccuracy = 0;
    Date timestamp;

    bool operator==(const Location&) const = default;
};

// Where the device points: degrees clockwise from magnetic north, 0 up to below 360.
struct Heading {
    double magneticHeading = 0;

    bool operator==(const Heading&) const = default;
};

} // namespace platform
