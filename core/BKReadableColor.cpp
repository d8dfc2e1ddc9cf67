/*
 * Picks readable text colours from relative luminance in the WCAG manner. linear turns each sRGB
 * component into linear light, relativeLuminance weights the three components, and BKContrastRatio
 * compares two luminances. A translucent text colour is first flattened over its background by
 * over, because contrast is judged on what actually shows. BKReadableTextColor keeps the given
 * colour or swaps it for black or white. BKReadableShadeOf instead moves toward that extreme in
 * tenths and stops at the first mix that reaches kBKLeastTextContrast.
 */
#include "core/BKReadableColor.h"

#include <algorithm>
#include <cmath>

namespace {

// One component of the colour, from 0 to 1, in linear light.
double linear(double component) {
    const double c = std::clamp(component, 0.0, 1.0);
    // Values up to 0.03928 lie on the straight segment of the curve; above that the power curve
    // applies, so 0.5 gives about 0.214.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const platform::Color& color) {
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

// `color` as it shows over the opaque `under`.
platform::ColorRef over(const platform::ColorRef& color, const platform::Color& under) {
    const double a = std::clamp(color->alpha(), 0.0, 1.0);
    // After clamping, a fully opaque colour comes back as the same object, with no mixing.
    if (a >= 1)
        return color;
    return platform::Color::rgba(color->red() * a + under.red() * (1 - a),
                                 color->green() * a + under.green() * (1 - a),
                                 color->blue() * a + under.blue() * (1 - a), 1);
}

} // namespace

namespace {

// Black or white, whichever reads better on `behind`.
platform::ColorRef blackOrWhiteOn(const platform::Color& behind) {
    const auto black = platform::Color::black();
    const auto white = platform::Color::white();
    // Ties go to black; on a mid grey of luminance about 0.179, both ratios come out near 4.58.
    return BKContrastRatio(*black, behind) >= BKContrastRatio(*white, behind) ? black : white;
}

} // namespace

double BKContrastRatio(const platform::Color& first, const platform::Color& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // Adding 0.05 to each side keeps the ratio finite for pure black: white on black gives 1.05 /
    // 0.05 = 21, and two identical colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

platform::ColorRef BKReadableTextColor(const platform::ColorRef& text, const platform::ColorRef& behind) {
    const platform::ColorRef given = text ? text : platform::Color::black();
    // The text is flattened over behind before it is judged, so 50% black on white counts as a mid
    // grey rather than as black.
    if (!behind || BKContrastRatio(*over(given, *behind), *behind) >= kBKLeastTextContrast)
        return given;
    return blackOrWhiteOn(*behind);
}

platform::ColorRef BKReadableShadeOf(const platform::ColorRef& text, const platform::ColorRef& behind) {
    const platform::ColorRef given = text ? text : platform::Color::black();
    if (!behind)
        return given;
    const auto shown = over(given, *behind);
    const auto extreme = blackOrWhiteOn(*behind);
    for (int step = 0; step <= 10; ++step) {
        const double t = step / 10.0;
        const auto mixed = platform::Color::rgba(shown->red() * (1 - t) + extreme->red() * t,
                                                 shown->green() * (1 - t) + extreme->green() * t,
                                                 shown->blue() * (1 - t) + extreme->blue() * t, 1);
        // Step 0 is the shown colour itself, and returning given there keeps the caller's own
        // object and alpha. Later steps return the opaque mix; step 3, for example, is 70% shown
        // and 30% extreme.
        if (BKContrastRatio(*mixed, *behind) >= kBKLeastTextContrast)
            return step == 0 ? given : mixed;
    }
    return extreme;
}
