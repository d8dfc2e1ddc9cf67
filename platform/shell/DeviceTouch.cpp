#include "platform/shell/DeviceTouch.h"

#include "platform/shell/DeviceInput.h"
#include "platform/view/Application.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/ScrollView.h"
#include "platform/view/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Whether the content can stand anywhere else up or down: the offsets a drag may reach
// (ScrollView::dragBy) are more than one.
bool hasRoomUpOrDown(const ScrollView& scroll) {
    const double lowest = -scroll.contentInset().top;
    const double highest =
        std::max(0.0, scroll.contentSize().height + scroll.contentInset().bottom - scroll.bounds().height());
    return highest > lowest;
}

} // namespace

std::shared_ptr<ScrollView> scrollViewUnder(Point point) {
    std::shared_ptr<ScrollView> nearest;
    for (auto view = viewReceivingTapAt(point); view; view = view->superview()) {
        auto scroll = std::dynamic_pointer_cast<ScrollView>(view);
        if (!scroll || !scroll->isScrollEnabled())
            continue;
        if (hasRoomUpOrDown(*scroll))
            return scroll;
        if (!nearest)
            nearest = scroll;
    }
    return nearest;
}

bool DeviceTouch::press(Point point) {
    // A touch still down (its release was never seen) ends without a tap; a slider's drag ends there.
    auto& application = Application::shared();
    if (application.isTouchDown())
        application.endTouch(point);
    *this = DeviceTouch();
    down_ = true;
    start_ = point;
    last_ = point;
    const auto view = viewReceivingTapAt(point);
    pressed_ = view;
    if (dynamic_cast<Slider*>(view.get()))
        followed_ = application.beginTouch(point) != nullptr;
    return view != nullptr;
}

bool DeviceTouch::move(Point point) {
    if (!down_)
        return false;
    if (followed_) {
        Application::shared().moveTouch(point);
        return true;
    }
    const double dx = point.x - start_.x, dy = point.y - start_.y;
    if (phase_ == Phase::Still) {
        if (std::hypot(dx, dy) < kDragStartDistance)
            return true;
        // From here on it is a drag: the view it began on hears no tap.
        pressed_.reset();
        auto scroll = std::fabs(dy) > std::fabs(dx) ? scrollViewUnder(start_) : nullptr;
        phase_ = scroll ? Phase::Scrolling : Phase::Swiping;
        scrolled_ = scroll;
    }
    if (phase_ == Phase::Scrolling) {
        // The content follows the finger from where it went down: a finger moving up shows what lies
        // further down.
        if (auto scroll = scrolled_.lock())
            scroll->dragBy(0, last_.y - point.y);
        last_ = point;
    }
    return true;
}

TouchEnd DeviceTouch::release(Point point) {
    if (!down_)
        return TouchEnd::Nothing;
    move(point);
    const DeviceTouch ended = *this;
    *this = DeviceTouch();
    if (ended.followed_) {
        Application::shared().endTouch(point);
        return TouchEnd::Followed;
    }
    switch (ended.phase_) {
    case Phase::Scrolling:
        return TouchEnd::Scroll;
    case Phase::Swiping:
        return deviceSwipe(ended.start_, point) ? TouchEnd::Swipe : TouchEnd::Nothing;
    case Phase::Still:
        break;
    }
    // A tap only for the view the press began on, when it is still what a tap there reaches.
    const auto pressed = ended.pressed_.lock();
    if (!pressed || viewReceivingTapAt(point) != pressed)
        return TouchEnd::Nothing;
    return deviceTap(point) ? TouchEnd::Tap : TouchEnd::Nothing;
}

} // namespace platform
