#include "ui/BKCheckMark.h"

#include "platform/view/GraphicsContext.h"

namespace {

// The tick's size: a short stroke down to the right, then a long one up.
constexpr double kWidth = 13;
constexpr double kHeight = 11;

} // namespace

void BKCheckMark::drawRect(platform::GraphicsContext& context, platform::Rect rect) {
    const double left = rect.midX() - kWidth / 2;
    const double top = rect.midY() - kHeight / 2;
    context.setStrokeColor(inheritedTintColor());
    context.setLineWidth(2);
    context.setLineCap(platform::LineCap::Round);
    context.setLineJoin(platform::LineJoin::Round);
    context.beginPath();
    context.moveToPoint(left, top + 6);
    context.addLineToPoint(left + 5, top + kHeight);
    context.addLineToPoint(left + kWidth, top);
    context.strokePath();
}
