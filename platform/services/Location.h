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

// One fix of the device's position, as the location manager delivers it.
struct Location {
    Coordinate coordinate;
    // Metres above sea level.
    double altitude = 0;
    // Radius in metres around the coordinate that holds the true position; negative when the
    // coordinate is not to be trusted.
    double horizontalAccuracy = 0;
    // Metres up or down; negative when the altitude is not known.
    double verticalAccuracy = -1;
    // When the fix was taken (the run loop's wall clock).
    Date timestamp;

    bool operator==(const Location&) const = default;

    // Metres along the shortest path on the WGS84 ellipsoid between the two coordinates; the
    // altitudes are not taken into account.
    double distanceFrom(const Location& other) const;
};

// One reading of the device's compass.
struct Heading {
    // Degrees clockwise from magnetic north, 0 up to (not including) 360.
    double magneticHeading = 0;
    // Degrees clockwise from true north; negative when not known.
    double trueHeading = -1;
    // The largest expected error of the headings in degrees; negative when the reading is not valid.
    double headingAccuracy = 0;
    Date timestamp;

    bool operator==(const Heading&) const = default;
};

} // namespace platform
