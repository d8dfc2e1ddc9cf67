/*
 * Keeps a slider's value inside its range and maps the value to and from the thumb's position. A
 * touch runs touchesBegan, then any touchesMoved, then touchesEnded or touchesCancelled;
 * tracking_, set when the touch begins, gates the later calls, while grabOffset_ and
 * valueAtTouchDown_ record where the finger took the thumb and what the value was then. dragTo
 * moves the value during the touch, and endDrag sends the change held back by a slider that is not
 * continuous.
 */
#include "platform/view/Slider.h"

#include "platform/view/Window.h"

#include <algorithm>
#include <cmath>

namespace platform {

Slider::Slider(Rect frame) : Control(frame) {}

// NaN becomes the minimum; std::clamp needs minimum_ not above maximum_, which both range setters
// keep.
double Slider::clamped(double value) const {
    if (std::isnan(value))
        return minimum_;
    return std::clamp(value, minimum_, maximum_);
}

void Slider::setValue(double value, bool) {
    value_ = clamped(value);
    setNeedsDisplay();
}

void Slider::setMinimumValue(double minimum) {
    if (std::isnan(minimum))
        return;
    minimum_ = minimum;
    // Raising the minimum past the maximum pulls the maximum up to it: with range [0, 1],
    // setMinimumValue(5) gives [5, 5] and the value 5.
    maximum_ = std::max(maximum_, minimum_);
    value_ = clamped(value_);
}

void Slider::setMaximumValue(double maximum) {
    if (std::isnan(maximum))
        return;
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
    value_ = clamped(value_);
}

bool Slider::userSetValue(double value) {
    if (!isEnabled())
        return false;
    const double next = clamped(value);
    // An unchanged value sends nothing; keep holds the slider alive while the targets run.
    if (next == value_)
        return false;
    auto keep = shared_from_this();
    value_ = next;
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEventValueChanged);
    return true;
}

Point Slider::thumbCentreForValue(double value) const {
    const Rect b = bounds();
    const double range = maximum_ - minimum_;
    // An empty or inverted range puts the thumb at the left end; a value outside the range gives a
    // fraction outside 0 to 1. A 228-wide slider at x 0 has travel 200, so 0.25 in [0, 1] sits at
    // 14 + 50 = 64.
    const double fraction = range > 0 && !std::isnan(value) ? (value - minimum_) / range : 0.0;
    const double left = b.minX() + kThumbSize / 2;
    const double travel = std::max(0.0, b.width() - kThumbSize);
    return Point{left + travel * fraction, b.midY()};
}

double Slider::valueForThumbCentreX(double x) const {
    const Rect b = bounds();
    const double travel = b.width() - kThumbSize;
    // Written negated so that a NaN travel also gives the minimum. In the example above, x 64 maps
    // back to 0.25.
    if (!(travel > 0))
        return minimum_;
    const double fraction = std::clamp((x - (b.minX() + kThumbSize / 2)) / travel, 0.0, 1.0);
    return clamped(minimum_ + (maximum_ - minimum_) * fraction);
}

double Slider::localX(const Touch& touch) const {
    // Touches are in window coordinates.
    const auto host = window();
    return convertPointFromView(touch.locationInWindow, host.get()).x;
}

void Slider::touchesBegan(const Touch& touch) {
    if (!isEnabled())
        return;
    auto keep = shared_from_this();
    Control::touchesBegan(touch);
    tracking_ = true;
    valueAtTouchDown_ = value_;
    const double x = localX(touch);
    const double thumbX = thumbCentreForValue(value_).x;
    // A touch within half the thumb of its centre keeps that distance, so the thumb does not jump;
    // a touch farther out takes offset 0, and dragTo brings the thumb's centre to the finger at
    // once.
    grabOffset_ = std::abs(x - thumbX) <= kThumbSize / 2 ? x - thumbX : 0.0;
    dragTo(x);
}

void Slider::touchesMoved(const Touch& touch) {
    if (tracking_)
        dragTo(localX(touch));
}

void Slider::touchesEnded(const Touch& touch) {
    if (!tracking_)
        return;
    auto keep = shared_from_this();
    dragTo(localX(touch));
    endDrag();
    // Control's own end handling runs only after the value has settled and any held-back
    // ValueChanged has gone out.
    Control::touchesEnded(touch);
}

void Slider::touchesCancelled(const Touch& touch) {
    if (!tracking_)
        return;
    auto keep = shared_from_this();
    // A cancelled touch keeps the value the drag reached, with no final move; a slider that is not
    // continuous still sends the change when it differs from the value at touch down.
    endDrag();
    Control::touchesCancelled(touch);
}

void Slider::dragTo(double x) {
    if (!isEnabled())
        return;
    const double next = valueForThumbCentreX(x - grabOffset_);
    if (next == value_)
        return;
    value_ = next;
    setNeedsDisplay();
    if (continuous_)
        sendActionsForControlEvents(ControlEventValueChanged);
}

void Slider::endDrag() {
    tracking_ = false;
    if (!continuous_ && value_ != valueAtTouchDown_)
        sendActionsForControlEvents(ControlEventValueChanged);
}

} // namespace platform
