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
    const Rect head{middle - headRadius, 2, headRadius * 2, headRadius * 2};

    // A needle that narrows to its tip, the point the pin marks.
    context.beginPath();
    context.moveToPoint(middle - 1.25, head.maxY() - 2);
    context.addLineToPoint(middle + 1.25, head.maxY() - 2);
    context.addLineToPoint(middle, kHeight);
    context.closePath();
    context.setFillColor(Color::rgb255(105, 105, 110));
    context.fillPath();

    // A round head that casts a small shadow on the map, with a darker rim and a shine.
    {
        GraphicsStateSaver saved(context);
        context.setShadow({0, 1}, 1.5, Color::rgba(0, 0, 0, 0.35));
        context.beginPath();
        context.addEllipseInRect(head);
        context.setFillColor(isSelected() ? Color::rgb255(165, 22, 22) : Color::rgb255(222, 44, 40));
        context.fillPath();
    }
    context.beginPath();
    context.addEllipseInRect(head.insetBy(0.5, 0.5));
    context.setStrokeColor(Color::rgb255(140, 18, 18));
    context.setLineWidth(1);
    context.strokePath();
    context.beginPath();
    context.addEllipseInRect(
        {middle - headRadius / 2.2, 2 + headRadius / 2.6, headRadius / 1.5, headRadius / 1.7});
    context.setFillColor(Color::rgba(1, 1, 1, 0.55));
    context.fillPath();
}

UserLocationView::UserLocationView(std::shared_ptr<UserLocationAnnotation> annotation)
    : AnnotationView(std::move(annotation)) {
    setFrame({0, 0, kDiameter, kDiameter});
}

void UserLocationView::drawRect(GraphicsContext& context, Rect) {
    // A white ring lifted off the map by a soft shadow; the view leaves room for the blur.
    const Rect ring{2, 2, kDiameter - 4, kDiameter - 4};
    {
        GraphicsStateSaver saved(context);
        context.setShadow({0, 0.5}, 1.5, Color::rgba(0, 0, 0, 0.35));
        context.beginPath();
        context.addEllipseInRect(ring);
        context.setFillColor(Color::white());
        context.fillPath();
    }
    context.beginPath();
    context.addEllipseInRect(ring.insetBy(3, 3));
    context.setFillColor(Color::rgb255(0, 122, 255));
    context.fillPath();
}

} // namespace platform
