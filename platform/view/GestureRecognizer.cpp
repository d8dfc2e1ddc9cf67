/*
 * Implements the firing step shared by all gesture recognisers, and the tap and swipe recognisers
 * built on it. The window calls recognizeTap or recognizeSwipe. Each returns false when the
 * recogniser is disabled or the gesture does not match, and otherwise calls fire. fire records the
 * location, holds the state at Ended while the actions run, then resets it to Possible.
 * Recognisers must be owned by a shared_ptr, as the create factories do, because fire calls
 * shared_from_this.
 */
#include "platform/view/GestureRecognizer.h"

#include "platform/view/View.h"

#include <cmath>

namespace platform {

Point GestureRecognizer::locationInView(const View* view) const {
    // location_ is in window coordinates, so a null view returns it unchanged.
    return view ? view->convertPointFromView(location_, nullptr) : location_;
}

void GestureRecognizer::fire(const Touch& touch) {
    location_ = touch.locationInWindow;
    state_ = State::Ended;
    // Keeps this recogniser alive even if an action drops its last owner; this throws unless the
    // object is owned by a shared_ptr.
    auto keep = shared_from_this();
    const auto actions = actions_; // an action may change the targets
    for (const auto& action : actions)
        action(*this);
    // So state() reads Ended only from inside an action.
    state_ = State::Possible;
}

std::shared_ptr<TapGestureRecognizer> TapGestureRecognizer::create(Action action) {
    auto recognizer = std::make_shared<TapGestureRecognizer>();
    if (action)
        recognizer->addTarget(std::move(action));
    return recognizer;
}

bool TapGestureRecognizer::recognizeTap(const Touch& touch) {
    // The tap count must match exactly: with taps_ at 2, a single tap (tapCount 1) is rejected.
    if (!isEnabled() || touch.tapCount != taps_)
        return false;
    fire(touch);
    return true;
}

std::shared_ptr<SwipeGestureRecognizer> SwipeGestureRecognizer::create(Action action) {
    auto recognizer = std::make_shared<SwipeGestureRecognizer>();
    if (action)
        recognizer->addTarget(std::move(action));
    return recognizer;
}

bool SwipeGestureRecognizer::recognizeSwipe(Point from, Point to) {
    if (!isEnabled())
        return false;
    const double dx = to.x - from.x, dy = to.y - from.y;
    SwipeDirection d;
    // Ties go horizontal: a swipe from (0,0) to (10,-10) counts as Right, not Up.
    if (std::fabs(dx) >= std::fabs(dy))
        d = dx >= 0 ? SwipeDirection::Right : SwipeDirection::Left;
    else
        d = dy >= 0 ? SwipeDirection::Down : SwipeDirection::Up;
    if (d != direction())
        return false;
    fire(Touch{to, 1});
    return true;
}

} // namespace platform
