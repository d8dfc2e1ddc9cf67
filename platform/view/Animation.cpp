/*
 * Turns animation option bits into an easing curve and works out the value a property animation
 * shows at a given moment. valueAt converts the time elapsed after the delay into linear progress,
 * folds it for repeat and autoreverse, and eases it through applyCurve. interpolate then blends
 * `from` and `to` component by component, according to which variant alternative they hold.
 */
#include "platform/view/Animation.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve curveOfOptions(std::uint32_t options) {
    // The curve occupies bits 16 to 19. For example, AnimationOptionCurveEaseOut (2 << 16) yields
    // 2 here, giving EaseOut; a field of 0 or 4 to 15 falls to EaseInOut.
    switch ((options >> 16) & 0xF) {
    case 1:
        return AnimationCurve::EaseIn;
    case 2:
        return AnimationCurve::EaseOut;
    case 3:
        return AnimationCurve::Linear;
    default:
        return AnimationCurve::EaseInOut;
    }
}

double applyCurve(AnimationCurve curve, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
    case AnimationCurve::Linear:
        return t;
    case AnimationCurve::EaseIn:
        return t * t;
    case AnimationCurve::EaseOut:
        return 1 - (1 - t) * (1 - t);
    case AnimationCurve::EaseInOut:
        // Two parabolas that meet at t = 0.5 with value 0.5; t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875.
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

namespace {

double mix(double a, double b, double f) {
    return a + (b - a) * f;
}

AnimatedValue interpolate(const AnimatedValue& from, const AnimatedValue& to, double f) {
    // Values of different alternatives cannot be blended, so the `from` value stays until the end
    // and then jumps to `to`.
    if (from.index() != to.index())
        return f < 1 ? from : to;
    if (auto* a = std::get_if<double>(&from))
        return mix(*a, std::get<double>(to), f);
    if (auto* a = std::get_if<Point>(&from)) {
        const auto& b = std::get<Point>(to);
        return Point{mix(a->x, b.x, f), mix(a->y, b.y, f)};
    }
    if (auto* a = std::get_if<Rect>(&from)) {
        const auto& b = std::get<Rect>(to);
        return Rect(mix(a->origin.x, b.origin.x, f), mix(a->origin.y, b.origin.y, f),
                    mix(a->size.width, b.size.width, f), mix(a->size.height, b.size.height, f));
    }
    if (auto* a = std::get_if<AffineTransform>(&from)) {
        const auto& b = std::get<AffineTransform>(to);
        return AffineTransform{mix(a->a, b.a, f), mix(a->b, b.b, f),   mix(a->c, b.c, f),
                               mix(a->d, b.d, f), mix(a->tx, b.tx, f), mix(a->ty, b.ty, f)};
    }
    const auto& ca = std::get<ColorRef>(from);
    const auto& cb = std::get<ColorRef>(to);
    // A null colour on either side jumps at the end in the same way instead of blending.
    if (!ca || !cb)
        return f < 1 ? from : to;
    return AnimatedValue(Color::rgba(mix(ca->red(), cb->red(), f), mix(ca->green(), cb->green(), f),
                                     mix(ca->blue(), cb->blue(), f), mix(ca->alpha(), cb->alpha(), f)));
}

} // namespace

AnimatedValue PropertyAnimation::valueAt(TimePoint now) const {
    if (now < start + delay)
        return from;
    if (duration <= Duration::zero())
        return to;
    // Linear progress is the time past the delay as a fraction of the duration; 0.3 s into a 1.2 s
    // animation gives 0.25.
    double t = std::chrono::duration<double>(now - start - delay).count() /
               std::chrono::duration<double>(duration).count();
    // Past its end a non-repeating animation holds `to`; a repeating one never stops here.
    if (!repeats && t >= 1)
        return to;
    if (repeats) {
        const double cycle = autoreverses ? 2.0 : 1.0;
        // With autoreverse a cycle is 2 units long: t = 3.5 wraps to 1.5, which the next step
        // folds to 0.5, so the second half of each cycle runs backwards.
        t = std::fmod(t, cycle);
    }
    // Without repeats t is already below 1 here, so this fold only takes effect for repeating
    // animations.
    if (autoreverses && t > 1)
        t = 2 - t;
    return interpolate(from, to, applyCurve(curve, t));
}

} // namespace platform
