#pragma once

#include "platform/view/Control.h"

namespace platform {

// A value between a minimum and a maximum that the user drags. Values from code are clamped into
// the range and send nothing.
//
// A touch on the thumb drags it, keeping the spot where it was taken under the finger; a touch
// elsewhere on the track first brings the thumb's centre to the finger. The value follows the
// finger along the track, clamped to the range. A continuous slider (the default) sends
// ValueChanged with every change while the finger moves; one that is not continuous shows the value
// as it moves but sends ValueChanged once, when the finger lifts, and only when the value then
// differs from where the touch began.
class Slider : public Control {
public:
    // The thumb's diameter; its centre runs between the bounds' sides inset by half of it.
    static constexpr double kThumbSize = 28;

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
    // Whether a touch is dragging the thumb.
    bool isTracking() const { return tracking_; }

    // The user drags the thumb to `value` (clamped) in one step. Returns whether the value changed;
    // a disabled slider does not move. ValueChanged follows a change.
    bool userSetValue(double value);

    // Where the thumb's centre is for a value, in the slider's own coordinates (for a value beyond
    // the range: past the track's end, where a finger dragging it there would be), and the value
    // whose thumb centre lies at x (clamped to the range).
    Point thumbCentreForValue(double value) const;
    double valueForThumbCentreX(double x) const;

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;
    void drawRect(GraphicsContext& context, Rect rect) override;

private:
    double clamped(double value) const;
    double localX(const Touch& touch) const;
    // Moves the thumb under a finger at x; sends ValueChanged at once when continuous.
    void dragTo(double x);
    // Ends a drag: a slider that is not continuous now sends the change the drag made, if any.
    void endDrag();

    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 1;
    bool continuous_ = true;
    bool tracking_ = false;
    double valueAtTouchDown_ = 0;
    double grabOffset_ = 0; // the finger's distance from the thumb's centre when it took the thumb
};

} // namespace platform
