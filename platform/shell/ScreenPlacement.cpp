/*
 * Places the phone's screen in a window of any size: fitting takes the largest scale at which the
 * whole screen fits and centres it, opened sizes a window to the screen, and shows and pointAt
 * read window pixels back through the same picture rectangle.
 */
#include "platform/shell/ScreenPlacement.h"

#include <algorithm>
#include <cmath>

namespace platform {

int ScreenPlacement::pixelsFor(double points, double scale) {
    // The least bit over a whole pixel is the rounding of the product, not a part of a pixel.
    return static_cast<int>(std::ceil(points * scale - 1e-9));
}

ScreenPlacement ScreenPlacement::fitting(Size screen, int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || screen.width <= 0 || screen.height <= 0)
        return ScreenPlacement(screen, 1, std::max(windowWidth, 0), std::max(windowHeight, 0));
    // Example: a 400x800 screen in a 1000x1000 window gives min(2.5, 1.25) = 1.25, a 500x1000
    // picture at x 250, y 0.
    const double scale = std::min(windowWidth / screen.width, windowHeight / screen.height);
    return ScreenPlacement(screen, scale, windowWidth, windowHeight);
}

ScreenPlacement ScreenPlacement::opened(Size screen, double scale) {
    return ScreenPlacement(screen, scale, pixelsFor(screen.width, scale), pixelsFor(screen.height, scale));
}

ScreenPlacement::ScreenPlacement(Size screen, double scale, int windowWidth, int windowHeight)
    : scale_(scale), windowWidth_(windowWidth), windowHeight_(windowHeight) {
    picture_.width = std::min(pixelsFor(screen.width, scale), windowWidth);
    picture_.height = std::min(pixelsFor(screen.height, scale), windowHeight);
    picture_.x = (windowWidth - picture_.width) / 2;
    picture_.y = (windowHeight - picture_.height) / 2;
}

bool ScreenPlacement::shows(int x, int y) const {
    return x >= picture_.x && x < picture_.x + picture_.width && y >= picture_.y &&
           y < picture_.y + picture_.height;
}

Point ScreenPlacement::pointAt(int x, int y) const {
    // The 0.5 reads the pixel's middle: pixel (250, 0) of the example above gives point (0.4,
    // 0.4).
    return Point{(x + 0.5 - picture_.x) / scale_, (y + 0.5 - picture_.y) / scale_};
}

} // namespace platform
