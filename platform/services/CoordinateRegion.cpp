/*
 * Converts between coordinate regions and map rectangles through the map projection, and builds
 * regions from distances in metres through the geodesy helpers.
 */
#include "platform/services/CoordinateRegion.h"

#include "platform/services/Geodesy.h"
#include "platform/services/MapProjection.h"

namespace platform {

// Both deltas are measured at the centre's latitude; zero metres either way gives a zero span at
// center.
CoordinateRegion regionWithDistance(Coordinate center, double latitudinalMeters, double longitudinalMeters) {
    return {center,
            {latitudeDeltaForMeridianArc(center.latitude, latitudinalMeters),
             longitudeDeltaForParallelArc(center.latitude, longitudinalMeters)}};
}

MapRect mapRectForRegion(const CoordinateRegion& region) {
    const Coordinate& c = region.center;
    const CoordinateSpan& s = region.span;
    // Half the span goes each way from the centre. North-west pairs the larger latitude with the
    // smaller longitude, and south-east the reverse.
    const MapPoint northWest =
        mapPointForCoordinate({c.latitude + s.latitudeDelta / 2, c.longitude - s.longitudeDelta / 2});
    const MapPoint southEast =
        mapPointForCoordinate({c.latitude - s.latitudeDelta / 2, c.longitude + s.longitudeDelta / 2});
    return MapRect::spanning(northWest, southEast);
}

CoordinateRegion regionForMapRect(const MapRect& rect) {
    const Coordinate northWest = coordinateForMapPoint(rect.origin);
    // The origin is taken as the north-west corner and (maxX, maxY) as the south-east, so north
    // minus south and east minus west give positive deltas.
    const Coordinate southEast = coordinateForMapPoint({rect.maxX(), rect.maxY()});
    return {coordinateForMapPoint({rect.midX(), rect.midY()}),
            {northWest.latitude - southEast.latitude, southEast.longitude - northWest.longitude}};
}

} // namespace platform
