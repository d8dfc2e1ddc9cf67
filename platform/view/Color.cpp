/*
 * Builds shared immutable colours whose components are clamped to 0–1 at construction. It converts
 * between hue-saturation-brightness and RGB in both directions, and marks colours made by
 * withWhite so getWhite can report them.
 */
#include "platform/view/Color.h"

#include <algorithm>

namespace platform {

namespace {
// Example: 1.5 becomes 1 and −0.2 becomes 0.
double clampUnit(double v) {
    return v != v ? 0.0 : std::clamp(v, 0.0, 1.0); // NaN becomes 0
}
} // namespace

Color::Color(double red, double green, double blue, double alpha)
    : red_(clampUnit(red)), green_(clampUnit(green)), blue_(clampUnit(blue)), alpha_(clampUnit(alpha)) {}

ColorRef Color::rgba(double red, double green, double blue, double alpha) {
    return std::make_shared<const Color>(red, green, blue, alpha);
}

ColorRef Color::rgb255(double red, double green, double blue, double alpha) {
    return rgba(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

ColorRef Color::withWhite(double white, double alpha) {
    auto color = std::make_shared<Color>(white, white, white, alpha);
    // Only this factory sets the flag, so a grey made with rgba, or by a zero-saturation HSB, is
    // not reported by getWhite.
    color->grey_ = true;
    return color;
}

ColorRef Color::withHueSaturationBrightness(double hue, double saturation, double brightness, double alpha) {
    hue = clampUnit(hue), saturation = clampUnit(saturation), brightness = clampUnit(brightness);
    // With no saturation the hue has no effect and the result is a grey at the brightness.
    if (saturation == 0)
        return rgba(brightness, brightness, brightness, alpha);
    // Hue 1 wraps to 0, so h lies in [0, 6) and sector in 0..5, with default covering 5. Example:
    // hue 0.5, saturation 1, brightness 1 gives h 3, f 0, p 0, q 1, so case 3 returns (0, 1, 1).
    const double h = (hue >= 1 ? 0 : hue) * 6;
    const int sector = static_cast<int>(h);
    const double f = h - sector;
    const double p = brightness * (1 - saturation);
    const double q = brightness * (1 - saturation * f);
    const double t = brightness * (1 - saturation * (1 - f));
    switch (sector) {
    case 0:
        return rgba(brightness, t, p, alpha);
    case 1:
        return rgba(q, brightness, p, alpha);
    case 2:
        return rgba(p, brightness, t, alpha);
    case 3:
        return rgba(p, q, brightness, alpha);
    case 4:
        return rgba(t, p, brightness, alpha);
    default:
        return rgba(brightness, p, q, alpha);
    }
}

Color::HSBA Color::hsba() const {
    const double maxC = std::max({red_, green_, blue_});
    const double minC = std::min({red_, green_, blue_});
    const double delta = maxC - minC;
    double hue = 0;
    // Greys (delta 0) keep hue 0. Example: (1, 0, 0.5) has red as max, delta 1, hue (0 − 0.5) / 6
    // ≈ −0.083, wrapped to ≈ 0.917.
    if (delta > 0) {
        if (maxC == red_)
            hue = (green_ - blue_) / delta;
        else if (maxC == green_)
            hue = 2 + (blue_ - red_) / delta;
        else
            hue = 4 + (red_ - green_) / delta;
        hue /= 6;
        if (hue < 0)
            hue += 1;
    }
    // Saturation is delta over max, set to 0 for black to avoid dividing by zero.
    return HSBA{hue, maxC > 0 ? delta / maxC : 0, maxC, alpha_};
}

bool Color::getWhite(double& white, double& alpha) const {
    if (!grey_)
        return false;
    white = red_;
    alpha = alpha_;
    return true;
}

bool Color::hasSameComponents(const Color& other) const {
    // Compares all four components exactly; the grey flag is not compared.
    return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_ && alpha_ == other.alpha_;
}

} // namespace platform
