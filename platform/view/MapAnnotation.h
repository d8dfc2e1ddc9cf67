#pragma once

#include "platform/services/Location.h"

#include <optional>
#include <string>

namespace platform {

// Something placed on a map at a coordinate: a branch, the device's own position, an overlay.
// The map view shows each annotation it holds through an annotation view (see AnnotationView.h).
class MapAnnotation {
public:
    virtual ~MapAnnotation() = default;

    virtual Coordinate coordinate() const = 0;
    // What a callout would show; absent when the annotation has none.
    virtual std::optional<std::string> title() const { return std::nullopt; }
    virtual std::optional<std::string> subtitle() const { return std::nullopt; }
};

// A plain annotation at a coordinate, with an optional title.
class PointAnnotation : public MapAnnotation {
public:
    explicit PointAnnotation(Coordinate coordinate, std::optional<std::string> title = std::nullopt)
        : coordinate_(coordinate), title_(std::move(title)) {}

    Coordinate coordinate() const override { return coordinate_; }
    void setCoordinate(Coordinate coordinate) { coordinate_ = coordinate; }
    std::optional<std::string> title() const override { return title_; }

private:
    Coordinate coordinate_;
    std::optional<std::string> title_;
};

} // namespace platform
