/*
 * Builds circle overlays from a centre and a radius in metres and gives their map-point bounds.
 */
#include "platform/view/MapOverlay.h"

#include "platform/services/MapProjection.h"

namespace platform {

std::shared_ptr<CircleOverlay> CircleOverlay::make(Coordinate center, double radius) {
    return std::make_shared<CircleOverlay>(center, radius);
}

CircleOverlay::CircleOverlay(Coordinate center, double radius) : center_(center), radius_(radius) {}

MapRect CircleOverlay::boundingMapRect() const {
    const MapPoint middle = mapPointForCoordinate(center_);
    // Converts metres to map points at the centre's latitude; for example 100 metres at 0.5 map
    // points per metre reaches 50, making a square 100 wide, then clipped to the world.
    const double reach = radius_ * mapPointsPerMeterAtLatitude(center_.latitude);
    const MapRect square{{middle.x - reach, middle.y - reach}, {2 * reach, 2 * reach}};
    return square.intersection(MapRect::world());
}

} // namespace platform
