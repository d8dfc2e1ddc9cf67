#pragma once

#include "platform/services/Location.h"
#include "platform/services/MapGeometry.h"
#include "platform/view/MapOverlay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <vector>

// A growing track of positions shown as a map overlay (MapPathRenderer draws it). Positions are
// added on the thread that receives them while the map may draw on other threads.
//
// The track starts with one point and keeps a new position only when it lies more than 10 metres
// from the last kept one. Its bounds start as a square of 1000 metres with the first point at the
// north-west corner and grow, with a margin of 1000 metres on the side they grow to, whenever a new
// segment leaves them.
//
// One lock guards the points and the bounds. It is taken exclusively by every user, readers
// included, so a block given to readPointsWithBlockAndWait never runs alongside another one or
// alongside an addition. coordinate() and boundingMapRect() take it too: do not call them from
// inside such a block.
class MapPath : public platform::MapOverlay {
public:
    // A track of one point at `coordinate`.
    static std::shared_ptr<MapPath> initWithCenterCoordinate(platform::Coordinate coordinate);
    explicit MapPath(platform::Coordinate coordinate);

    // The track's first point.
    platform::Coordinate coordinate() const override;
    platform::MapRect boundingMapRect() const override;

    // Appends the position unless it lies 10 metres or less from the last kept point. Returns the
    // rectangle to draw again (the smallest one holding the new segment), or the null rectangle when
    // the position was dropped; `changed`, when given, tells whether the bounds grew.
    platform::MapRect addCoordinateBoundingMapRectChanged(platform::Coordinate coordinate, bool* changed);

    // Runs `block` with the points and their count while holding the lock, and returns after it.
    void readPointsWithBlockAndWait(
        const std::function<void(const platform::MapPoint*, std::uint64_t)>& block) const;

    // `bounds` grown to hold `rect`: their union, with 1000 metres (at the latitude of the
    // rectangle's origin) more on every side where the rectangle reaches beyond the bounds; cut to
    // the world.
    static platform::MapRect growOverlayBoundsToInclude(const platform::MapRect& bounds,
                                                        const platform::MapRect& rect);
    // The smallest rectangle holding both points.
    static platform::MapRect mapRectContainingPointAndPoint(platform::MapPoint a, platform::MapPoint b);

    // Plain reads without the lock: for the thread that adds, or while no other thread adds.
    // The buffer moves when the track outgrows its capacity.
    const platform::MapPoint* pointBuffer() const { return points_.data(); }
    std::uint64_t pointCount() const { return points_.size(); }
    std::uint64_t pointBufferCapacity() const { return capacity_; }

private:
    mutable std::shared_mutex rwLock_;
    std::vector<platform::MapPoint> points_;
    std::uint64_t capacity_ = 0;
    platform::MapRect bounds_;
};
