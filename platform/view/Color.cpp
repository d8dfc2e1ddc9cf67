#include "platform/view/Color.h"

#include <algorithm>

namespace platform {

namespace {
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

bool Color::hasSameComponents(const Color& other) const {
    return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_ && alpha_ == other.alpha_;
}

} // namespace platform
