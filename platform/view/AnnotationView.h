#pragma once

#include "platform/services/Location.h"
#include "platform/view/MapAnnotation.h"
#include "platform/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class MapView;

// The view that shows one annotation on a map view. The map view places it so that its centre,
// moved by `centerOffset`, lies on the annotation's point, and keeps it there as the region
// changes. A tap on it selects its annotation.
class AnnotationView : public View {
public:
    explicit AnnotationView(std::shared_ptr<MapAnnotation> annotation);

    std::string className() const override { return "AnnotationView"; }
    std::string dumpAttributes() const override;

    const std::shared_ptr<MapAnnotation>& annotation() const { return annotation_; }

    bool isSelected() const { return selected_; }
    // Changes the look only; MapView::selectAnnotation is what selects.
    void setSelected(bool selected);

    // Screen points from the annotation's point to the view's centre.
    Point centerOffset() const { return centerOffset_; }
    void setCenterOffset(Point offset) { centerOffset_ = offset; }

    void touchesEnded(const Touch& touch) override;

private:
    friend class MapView;
    std::shared_ptr<MapAnnotation> annotation_;
    std::weak_ptr<MapView> mapView_;
    Point centerOffset_;
    bool selected_ = false;
};

// The standard pin: a red head on a needle whose tip marks the point.
class PinAnnotationView : public AnnotationView {
public:
    static constexpr double kWidth = 20;
    static constexpr double kHeight = 40;

    explicit PinAnnotationView(std::shared_ptr<MapAnnotation> annotation);

    std::string className() const override { return "PinAnnotationView"; }
    void drawRect(GraphicsContext& context, Rect rect) override;
};

// Where the device is, as the map view's own location tracking last heard it.
class UserLocationAnnotation : public MapAnnotation {
public:
    Coordinate coordinate() const override { return location_ ? location_->coordinate : Coordinate{}; }
    std::optional<std::string> title() const override { return std::string("Current Location"); }

    // Absent until the first fix.
    const std::optional<Location>& location() const { return location_; }
    const std::optional<Heading>& heading() const { return heading_; }

private:
    friend class MapView;
    std::optional<Location> location_;
    std::optional<Heading> heading_;
};

// The user's own mark: a blue dot in a white ring with a soft shadow, centred on the point.
class UserLocationView : public AnnotationView {
public:
    static constexpr double kDiameter = 22;

    explicit UserLocationView(std::shared_ptr<UserLocationAnnotation> annotation);

    std::string className() const override { return "UserLocationView"; }
    void drawRect(GraphicsContext& context, Rect rect) override;
};

} // namespace platform
