#pragma once

#include "platform/services/MapGeometry.h"
#include "platform/view/MapAnnotation.h"

#include <memory>
#include <string>

namespace platform {

// An area drawn over the map (a circle, a track) rather than a pin. Its bounds tell the map view
// which part of the map it may draw on; an overlay renderer (OverlayRenderer.h) draws it.
class MapOverlay : public MapAnnotation {
public:
    // The smallest map rectangle that holds everything the overlay draws.
    virtual MapRect boundingMapRect() const = 0;
};

// A circle on the ground: every point within `radius` metres of the centre.
class CircleOverlay : public MapOverlay {
public:
    static std::shared_ptr<CircleOverlay> make(Coordinate center, double radius);

    CircleOverlay(Coordinate center, double radius);

    Coordinate coordinate() const override { return center_; }
    double radius() const { return radius_; }
    // The square of map points around the centre, `radius` metres each way at the centre's latitude,
    // cut to the world.
    MapRect boundingMapRect() const override;

    std::optional<std::string> title() const override { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }

private:
    Coordinate center_;
    double radius_;
    std::optional<std::string> title_;
};

} // namespace platform
