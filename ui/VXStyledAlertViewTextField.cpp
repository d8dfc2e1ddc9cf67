#include "ui/VXStyledAlertViewTextField.h"

#include "platform/view/GraphicsContext.h"

#include <cmath>

namespace {

using platform::Rect;

// The smallest rectangle that holds both.
Rect unionRect(Rect a, Rect b) {
    const double x = std::fmin(a.minX(), b.minX());
    const double y = std::fmin(a.minY(), b.minY());
    return Rect(x, y, std::fmax(a.maxX(), b.maxX()) - x, std::fmax(a.maxY(), b.maxY()) - y);
}

} // namespace

Rect VXStyledAlertViewTextField::textRectForBounds(Rect bounds) const {
    return bounds.insetBy(4, 4);
}

Rect VXStyledAlertViewTextField::editingRectForBounds(Rect bounds) const {
    return textRectForBounds(bounds);
}

void VXStyledAlertViewTextField::drawRect(platform::GraphicsContext& context, Rect rect) {
    const Rect box = rect.integral();
    {
        platform::GraphicsStateSaver outer(context);
        {
            platform::GraphicsStateSaver lightLine(context);
            // A one-point light line under the field, cast by the white box.
            context.setShadow({0, 1}, 0, platform::Color::withWhite(1, 0.1));
            context.setFillColor(platform::Color::white());
            context.fillRect(box);

            // The inner shadow: a frame around the box casts a grey shadow into it. The frame itself
            // is drawn one frame-width to the left, outside the clip, and its shadow is shifted back
            // by the same amount, so only the shadow shows, as a band along the top edge.
            platform::GraphicsStateSaver innerShadow(context);
            const Rect frame = unionRect(box.insetBy(-2, -2).offsetBy(0, -2), box).insetBy(-1, -1);
            const double shift = std::round(frame.width());
            context.setShadow({0.1 + shift, 2.1}, 2, platform::Color::withWhite(0.4, 1));
            context.clipToRect(box);
            context.setFillColor(platform::Color::black());
            context.addRect(frame.offsetBy(-shift, 0));
            context.addRect(box.offsetBy(-shift, 0));
            context.fillPath(platform::FillRule::EvenOdd);
        }
        context.setStrokeColor(platform::Color::black());
        context.setLineWidth(1);
        context.strokeRect(box);
    }
    TextField::drawRect(context, rect);
}
