/*
 * Implements the fixed-size switch: only the frame's origin is kept, and a tap ending inside an
 * enabled switch flips it.
 */
#include "platform/view/Switch.h"

namespace platform {

Switch::Switch(Rect frame) : Control(Rect(frame.origin, FixedSize)) {}

// The animated flag is ignored; a real change only asks for a redraw.
void Switch::setOn(bool on, bool) {
    if (on == on_)
        return;
    on_ = on;
    setNeedsDisplay();
}

void Switch::touchesEnded(const Touch& touch) {
    // Holds the switch alive while action targets run.
    auto keep = shared_from_this();
    if (isEnabled() && pointInside(convertPointFromView(touch.locationInWindow, nullptr))) {
        setOn(!on_, true);
        sendActionsForControlEvents(ControlEventValueChanged);
    }
    Control::touchesEnded(touch);
}

} // namespace platform
