/*
 * Checks coordinate ranges and gives the distance between two locations from their coordinates
 * alone, ignoring accuracy and timestamp.
 */
#include "platform/services/Location.h"

#include "platform/services/Geodesy.h"

namespace platform {

bool Coordinate::isValid() const {
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

double Location::distanceFrom(const Location& other) const {
    return geodesicDistance(coordinate, other.coordinate);
}

} // namespace platform
