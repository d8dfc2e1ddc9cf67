/*
 * Pixel helpers for the render tests: drawing a callback into a buffer, unpacking a pixel's
 * channels, finding where ink lies, and counting where two pictures differ relative to a box. Each
 * pixel is 32 bits, with alpha in the top byte followed by red, green and blue.
 */
#include "tests/render/RenderTestSupport.h"

#include "platform/render/CairoPlayer.h"
#include "platform/render/Recorder.h"

#include <algorithm>
#include <cmath>

namespace render_testing {

platform::PixelBuffer drawPixels(int width, int height, double scale,
                                 const std::function<void(platform::GraphicsContext&)>& draw) {
    platform::Recorder recorder;
    // Drawing is recorded into a display list first, then played back at scale into a buffer whose
    // sides are rounded up. For example, 75 points at scale 2.5 gives 187.5, so 188 pixels.
    draw(recorder);
    return platform::renderDisplayList(recorder.takeDisplayList(), static_cast<int>(std::ceil(width * scale)),
                                       static_cast<int>(std::ceil(height * scale)), scale);
}

Channels channelsAt(const platform::PixelBuffer& pixels, int x, int y) {
    const std::uint32_t p = pixels.at(x, y);
    return Channels{int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

InkBounds inkBounds(const platform::PixelBuffer& pixels) {
    // Starts inverted, with left at width and right at -1. The first ink pixel sets both bounds,
    // and a picture with no ink keeps left > right, which empty() reports.
    InkBounds bounds{pixels.width, pixels.height, -1, -1};
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if ((pixels.at(x, y) >> 24) >= 128) {
                bounds.left = std::min(bounds.left, x), bounds.right = std::max(bounds.right, x);
                bounds.top = std::min(bounds.top, y), bounds.bottom = std::max(bounds.bottom, y);
            }
    return bounds;
}

DifferingPixels differingPixels(const platform::PixelBuffer& a, const platform::PixelBuffer& b,
                                const platform::Rect& box, double scale) {
    // Pictures of different sizes cannot be compared pixel by pixel, so both counts come back as
    // -1.
    if (a.width != b.width || a.height != b.height)
        return DifferingPixels{-1, -1};
    // Floors the box's near edges and ceils its far ones, so partly covered edge pixels count as
    // inside. At scale 2, x from 10.3 to 20.2 gives left 20 and right 41, so columns 20 through 40
    // count as inside.
    const int left = static_cast<int>(std::floor(box.minX() * scale));
    const int top = static_cast<int>(std::floor(box.minY() * scale));
    const int right = static_cast<int>(std::ceil(box.maxX() * scale));
    const int bottom = static_cast<int>(std::ceil(box.maxY() * scale));
    DifferingPixels counts;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y))
                ++(x >= left && x < right && y >= top && y < bottom ? counts.inside : counts.outside);
    return counts;
}

} // namespace render_testing
