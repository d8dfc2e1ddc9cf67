/*
 * Holds a track as projected map points plus a bounding rectangle, both behind rwLock_. The
 * constructor seeds one point and a square of bounds. addCoordinateBoundingMapRectChanged filters
 * each new position by distance, appends it (doubling the reserved room when needed) and widens
 * the bounds through growOverlayBoundsToInclude when the new segment leaves them. Readers reach
 * the points only through readPointsWithBlockAndWait, which coordinate() also uses, so every
 * access to points_ and bounds_ happens under the lock.
 */
#include "settings_info/MapPath.h"

#include "platform/services/MapProjection.h"

#include <mutex>

using platform::Coordinate;
using platform::MapPoint;
using platform::MapRect;

namespace {

// Points reserved up front; capacity_ doubles each time the count reaches it: 1000, 2000, 4000.
constexpr std::uint64_t kInitialCapacity = 1000;
// Positions this close to the last kept one add nothing worth drawing (and mostly are the receiver's
// own jitter).
constexpr double kMinimumStepMeters = 10;
constexpr double kInitialBoundsMeters = 1000;
constexpr double kGrowthMarginMeters = 1000;

} // namespace

std::shared_ptr<MapPath> MapPath::initWithCenterCoordinate(Coordinate coordinate) {
    return std::make_shared<MapPath>(coordinate);
}

MapPath::MapPath(Coordinate coordinate) : capacity_(kInitialCapacity) {
    points_.reserve(capacity_);
    const MapPoint first = platform::mapPointForCoordinate(coordinate);
    points_.push_back(first);
    // Metres become map points at the first point's latitude. The square's origin is the first
    // point, and the intersection with the world trims it near the world's edge.
    const double side = kInitialBoundsMeters * platform::mapPointsPerMeterAtLatitude(coordinate.latitude);
    bounds_ = MapRect{first, {side, side}}.intersection(MapRect::world());
}

Coordinate MapPath::coordinate() const {
    Coordinate first;
    readPointsWithBlockAndWait([&first](const MapPoint* points, std::uint64_t) {
        // points[0] always exists, because the constructor puts one point in and nothing removes
        // points.
        first = platform::coordinateForMapPoint(points[0]);
    });
    return first;
}

MapRect MapPath::boundingMapRect() const {
    // Tiles are drawn on other threads while positions are added: the bounds share the points' lock.
    std::unique_lock lock(rwLock_);
    return bounds_;
}

MapRect MapPath::addCoordinateBoundingMapRectChanged(Coordinate coordinate, bool* changed) {
    std::unique_lock lock(rwLock_);
    const MapPoint added = platform::mapPointForCoordinate(coordinate);
    const MapPoint last = points_.back();
    bool grew = false;
    MapRect updated = MapRect::null();
    // The test is strictly greater: a position exactly 10 metres away is dropped, which leaves
    // `updated` null and `grew` false.
    if (platform::metersBetweenMapPoints(added, last) > kMinimumStepMeters) {
        if (points_.size() == capacity_) {
            // Grown before the capacity is recorded, so a failed allocation leaves the track as it was.
            points_.reserve(capacity_ * 2);
            capacity_ *= 2;
        }
        points_.push_back(added);
        updated = mapRectContainingPointAndPoint(last, added);
        if (!bounds_.contains(updated)) {
            bounds_ = growOverlayBoundsToInclude(bounds_, updated);
            grew = true;
        }
    }
    if (changed)
        *changed = grew;
    return updated;
}

void MapPath::readPointsWithBlockAndWait(
    const std::function<void(const MapPoint*, std::uint64_t)>& block) const {
    std::unique_lock lock(rwLock_);
    block(points_.data(), points_.size());
}

MapRect MapPath::growOverlayBoundsToInclude(const MapRect& bounds, const MapRect& rect) {
    MapRect grown = bounds.unionWith(rect);
    const double latitude = platform::coordinateForMapPoint(rect.origin).latitude;
    const double margin = kGrowthMarginMeters * platform::mapPointsPerMeterAtLatitude(latitude);
    // Moving the origin up by the margin and adding the margin to the height keeps maxY where the
    // union put it. Example: bounds y 0..100 and rect y -20..50 give a union of -20..100, which
    // becomes -20-margin..100.
    if (rect.minY() < bounds.minY()) {
        grown.origin.y -= margin;
        grown.size.height += margin;
    }
    if (rect.maxY() > bounds.maxY())
        grown.size.height += margin;
    if (rect.minX() < bounds.minX()) {
        grown.origin.x -= margin;
        grown.size.width += margin;
    }
    if (rect.maxX() > bounds.maxX())
        grown.size.width += margin;
    return grown.intersection(MapRect::world());
}

MapRect MapPath::mapRectContainingPointAndPoint(MapPoint a, MapPoint b) {
    return MapRect::spanning(a, b);
}
