/*
 * Draws the popover panel, a white rounded rectangle over the content frame and a triangle from
 * the placement's arrow tip to the content's edge, both under one shadow. Dumps report the arrow,
 * the permitted directions and the anchor. The view is not opaque, so the area beside the arrow
 * shows what lies behind.
 */
#include "platform/view/PopoverView.h"

#include "platform/view/Color.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/PopoverArrowDirection.h"
#include "platform/view/ViewTreeDump.h"

namespace platform {

namespace {

constexpr double kCornerRadius = 8;
// Half the width of the arrow's base.
constexpr double kArrowHalfBase = 13;

} // namespace

PopoverView::PopoverView(PopoverPlacement placement, Rect anchorInWindow, std::uint32_t permittedDirections)
    : View(placement.frame), placement_(placement), anchor_(anchorInWindow), permitted_(permittedDirections) {
    setOpaque(false);
}

std::string PopoverView::dumpAttributes() const {
    return "arrow=" + popoverArrowDirectionsText(placement_.arrowDirection) +
           " permitted=" + popoverArrowDirectionsText(permitted_) + " anchor=" + dumpRect(anchor_);
}

void PopoverView::drawRect(GraphicsContext& context, Rect) {
    const auto& content = placement_.contentFrame;
    const auto tip = placement_.arrowTip;
    // Saved and restored so the shadow and fill colour do not reach later drawing.
    context.saveGState();
    context.setShadow(Size{0, 2}, 12, Color::rgba(0, 0, 0, 0.3));
    context.setFillColor(Color::white());
    context.beginPath();
    context.addRoundedRect(content, kCornerRadius);
    context.fillPath();
    // A separate path: the arrow is filled after the panel, under the same shadow.
    context.beginPath();
    context.moveToPoint(tip.x, tip.y);
    switch (placement_.arrowDirection) {
    case PopoverArrowDirectionUp:
        context.addLineToPoint(tip.x - kArrowHalfBase, content.minY());
        context.addLineToPoint(tip.x + kArrowHalfBase, content.minY());
        break;
    case PopoverArrowDirectionDown:
        context.addLineToPoint(tip.x - kArrowHalfBase, content.maxY());
        context.addLineToPoint(tip.x + kArrowHalfBase, content.maxY());
        break;
    case PopoverArrowDirectionLeft:
        context.addLineToPoint(content.minX(), tip.y - kArrowHalfBase);
        context.addLineToPoint(content.minX(), tip.y + kArrowHalfBase);
        break;
    // Right, the remaining direction.
    default:
        context.addLineToPoint(content.maxX(), tip.y - kArrowHalfBase);
        context.addLineToPoint(content.maxX(), tip.y + kArrowHalfBase);
        break;
    }
    context.closePath();
    context.fillPath();
    context.restoreGState();
}

void PopoverView::touchesEnded(const Touch&) {
    // A tap on the frame or the arrow is a tap on the popover: it goes no further.
}

} // namespace platform
