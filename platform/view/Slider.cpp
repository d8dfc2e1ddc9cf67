#include "platform/view/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

Slider::Slider(Rect frame) : Control(frame) {}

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
    if (next == value_)
        return false;
    auto keep = shared_from_this();
    value_ = next;
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEventValueChanged);
    return true;
}

} // namespace platform
