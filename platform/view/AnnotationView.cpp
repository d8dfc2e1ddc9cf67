#include "platform/view/AnnotationView.h"

#include "platform/view/GraphicsContext.h"
#include "platform/view/MapView.h"

#include <cstdio>

namespace platform {

AnnotationView::AnnotationView(std::shared_ptr<MapAnnotation> annotation)
    : annotation_(std::move(annotation)) {
    setOpaque(false);
}

std::string AnnotationView::dumpAttributes() const {
    const Coordinate at = annotation_ ? annotation_->coordinate() : Coordinate{};
    char text[80];
    std::snprintf(text, sizeof text, "at=%.5f,%.5f", at.latitude, at.longitude);
    return selected_ ? std::string(text) + " selected" : std::string(text);
}

void AnnotationView::setSelected(bool selected) {
    selected_ = selected;
    setNeedsDisplay();
}

void AnnotationView::touchesEnded(const Touch&) {
    if (auto map = mapView_.lock())
        map->annotationViewTapped(*this);
}

PinAnnotationView::PinAnnotationView(std::shared_ptr<MapAnnotation> annotation)
    : AnnotationView(std::move(annotation)) {
    setFrame({0, 0, kWidth, kHeight});
    // The needle's tip, at the bottom middle, marks the point.
    setCenterOffset({0, -kHeight / 2});
}

void PinAnnotationView::drawRect(GraphicsContext& context, Rect) {
    const double middle = kWidth / 2;
    const double headRadius = kWidth / 2 - 2;
    context.beginPath();
    Path needle;
    needle.moveTo({middle, headRadius * 2});
    needle.lineTo({middle, kHeight});
    context.addPath(needle);
    context.setStrokeColor(Color::rgb255(90, 90, 90));
    context.setLineWidth(2);
    context.strokePath();

    context.beginPath();
    context.addPath(Path::ellipse({middle - headRadius, 2, headRadius * 2, headRadius * 2}));
    context.setFillColor(isSelected() ? Color::rgb255(160, 20, 20) : Color::rgb255(220, 40, 40));
    context.fillPath();
    context.beginPath();
    context.addPath(
        Path::ellipse({middle - headRadius / 2.5, 2 + headRadius / 2, headRadius / 1.4, headRadius / 1.4}));
    context.setFillColor(Color::rgba(1, 1, 1, 0.5));
    context.fillPath();
}

UserLocationView::UserLocationView(std::shared_ptr<UserLocationAnnotation> annotation)
    : AnnotationView(std::move(annotation)) {
    setFrame({0, 0, kDiameter, kDiameter});
}

void UserLocationView::drawRect(GraphicsContext& context, Rect) {
    context.beginPath();
    context.addPath(Path::ellipse({0, 0, kDiameter, kDiameter}));
    context.setFillColor(Color::white());
    context.fillPath();
    const double inset = 4;
    context.beginPath();
    context.addPath(Path::ellipse({inset, inset, kDiameter - 2 * inset, kDiameter - 2 * inset}));
    context.setFillColor(Color::rgb255(0, 122, 255));
    context.fillPath();
}

} // namespace platform
