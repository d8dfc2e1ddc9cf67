/*
 * Moves a scroll view's content by changing its bounds origin, and turns a drag into an offset
 * kept within the content and its insets.
 */
#include "platform/view/ScrollView.h"

#include <algorithm>

namespace platform {

// The animated flag is ignored; an offset equal to the current one tells the delegate nothing.
void ScrollView::setContentOffset(Point offset, bool) {
    Rect b = bounds();
    if (b.origin == offset)
        return;
    b.origin = offset;
    setBounds(b);
    if (auto d = delegate())
        d->scrollViewDidScroll(*this);
}

void ScrollView::dragBy(double dx, double dy) {
    if (!scrollEnabled_)
        return;
    if (auto d = delegate())
        d->scrollViewWillBeginDragging(*this);
    // Content 500 high with bottom inset 20 in a 400-high view gives maxY 120; content shorter
    // than the view gives 0.
    const double maxX = std::max(0.0, contentSize_.width + contentInset_.right - bounds().width());
    const double maxY = std::max(0.0, contentSize_.height + contentInset_.bottom - bounds().height());
    const Point now = contentOffset();
    setContentOffset(Point{std::clamp(now.x + dx, -contentInset_.left, maxX),
                           std::clamp(now.y + dy, -contentInset_.top, maxY)});
}

} // namespace platform
