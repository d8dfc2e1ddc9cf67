/*
 * Turns touches on a control into calls to its registered actions. A touch that begins on an
 * enabled control highlights it and sends touch-down. Its end clears the highlight and sends
 * touch-up inside or outside, depending on where the finger lifted. A cancel only clears the
 * highlight.
 */
#include "platform/view/Control.h"

namespace platform {

void Control::addTarget(Action action, std::uint32_t events) {
    // An empty action is dropped, so every stored target can be called.
    if (action)
        targets_.push_back({std::move(action), events});
}

void Control::sendActionsForControlEvents(std::uint32_t events) {
    // This keeps the control alive through the loop, even if an action drops the last other owner
    // of it.
    auto keep = shared_from_this();
    const auto targets = targets_; // an action may add or remove targets
    for (const auto& target : targets) {
        if (target.events & events)
            target.action(*this);
    }
}

void Control::touchesBegan(const Touch&) {
    if (!enabled_)
        return;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEventTouchDown);
}

void Control::touchesEnded(const Touch& touch) {
    if (!enabled_)
        return;
    setHighlighted(false);
    const Point local = convertPointFromView(touch.locationInWindow, nullptr);
    sendActionsForControlEvents(pointInside(local) ? ControlEventTouchUpInside : ControlEventTouchUpOutside);
}

void Control::touchesCancelled(const Touch&) {
    setHighlighted(false);
}

} // namespace platform
