#pragma once

#include "platform/runloop/Clock.h"
#include "platform/view/Color.h"
#include "platform/view/Geometry.h"

#include <cstdint>
#include <functional>
#include <variant>

namespace platform {

// Options of block animations and transitions, as bits.
enum AnimationOptions : std::uint32_t {
    AnimationOptionNone = 0,
    AnimationOptionAllowUserInteraction = 1 << 1,
    AnimationOptionBeginFromCurrentState = 1 << 2,
    AnimationOptionRepeat = 1 << 3,
    AnimationOptionAutoreverse = 1 << 4,
    AnimationOptionCurveEaseInOut = 0 << 16,
    AnimationOptionCurveEaseIn = 1 << 16,
    AnimationOptionCurveEaseOut = 2 << 16,
    AnimationOptionCurveLinear = 3 << 16,
    AnimationOptionTransitionNone = 0 << 20,
    AnimationOptionTransitionFlipFromLeft = 1 << 20,
    AnimationOptionTransitionFlipFromRight = 2 << 20,
    AnimationOptionTransitionCurlUp = 3 << 20,
    AnimationOptionTransitionCurlDown = 4 << 20,
    AnimationOptionTransitionCrossDissolve = 5 << 20,
    AnimationOptionTransitionFlipFromTop = 6 << 20,
    AnimationOptionTransitionFlipFromBottom = 7 << 20,
};

enum class AnimationCurve { EaseInOut, EaseIn, EaseOut, Linear };

AnimationCurve curveOfOptions(std::uint32_t options);
// Progress 0...1 through the curve at linear progress t (clamped to 0...1).
double applyCurve(AnimationCurve curve, double t);

// The properties of a view that block animations change over time.
enum class AnimatedProperty { Center, Bounds, Alpha, Transform, BackgroundColor };

using AnimatedValue = std::variant<double, Point, Rect, AffineTransform, ColorRef>;

// One property on its way from `from` to `to`. The view's model already holds `to`; the presented
// value is what is on screen at a moment.
struct PropertyAnimation {
    AnimatedProperty property;
    AnimatedValue from;
    AnimatedValue to;
    TimePoint start; // when the delay began
    Duration delay{};
    Duration duration{};
    AnimationCurve curve = AnimationCurve::EaseInOut;
    bool repeats = false;
    bool autoreverses = false;

    TimePoint end() const { return start + delay + duration; }
    // The value shown at `now`.
    AnimatedValue valueAt(TimePoint now) const;
};

// A view transition in progress (flip, curl, dissolve), kept for the renderer and for tests.
struct ViewTransition {
    std::uint32_t options = 0;
    TimePoint start;
    Duration duration{};
    TimePoint end() const { return start + duration; }
};

} // namespace platform
