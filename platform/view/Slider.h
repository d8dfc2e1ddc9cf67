#pragma once

#include "platform/view/Control.h"

namespace platform {

// A value between a minimum and a maximum that the user drags. Values from code are clamped into
// the range and send nothing; a user's change sends ValueChanged once it is made (the driver's drag
// is one step, so continuous and non-continuous sliders send the same single event).
class Slider : public Control {
public:
    explicit Slider(Rect frame = Rect());
    std::string className() const override { return "Slider"; }

    double value() const { return value_; }
    void setValue(double value, bool animated = false);
    double minimumValue() const { return minimum_; }
    // Moves the maximum (and the value) up to the new minimum when needed.
    void setMinimumValue(double minimum);
    double maximumValue() const { return maximum_; }
    // Moves the minimum (and the value) down to the new maximum when needed.
    void setMaximumValue(double maximum);
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }

    // The user drags the thumb to `value` (clamped). Returns whether the value changed; a disabled
    // slider does not move. ValueChanged follows a change.
    bool userSetValue(double value);
    void drawRect(GraphicsContext& context, Rect rect) override;

private:
    double clamped(double value) const;

    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 1;
    bool continuous_ = true;
};

} // namespace platform
