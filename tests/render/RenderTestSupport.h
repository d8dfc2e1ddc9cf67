#pragma once

#include "platform/media/PixelBuffer.h"
#include "platform/view/Geometry.h"
#include "platform/view/GraphicsContext.h"

#include <cstdint>
#include <functional>

namespace render_testing {

// What `draw` paints on a transparent canvas of `width` x `height` points at `scale`.
platform::PixelBuffer drawPixels(int width, int height, double scale,
                                 const std::function<void(platform::GraphicsContext&)>& draw);

// A pixel's channels, as stored (premultiplied), from 0 to 255.
struct Channels {
    int alpha, red, green, blue;
};
Channels channelsAt(const platform::PixelBuffer& pixels, int x, int y);

// The columns and rows that hold any pixel at least half covered; empty (left > right) when none.
struct InkBounds {
    int left, top, right, bottom;
    bool empty() const { return left > right; }
};
InkBounds inkBounds(const platform::PixelBuffer& pixels);

// Where two pictures of one size differ (any channel), counted inside and outside a box given in points,
// at `scale` pixels a point; the box's edge pixels, which its anti-aliased border may share, count as
// inside. Both counts are -1 when the sizes differ.
struct DifferingPixels {
    long inside = 0;
    long outside = 0;
};
DifferingPixels differingPixels(const platform::PixelBuffer& a, const platform::PixelBuffer& b,
                                const platform::Rect& box, double scale);

} // namespace render_testing
