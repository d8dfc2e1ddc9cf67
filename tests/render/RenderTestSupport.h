#pragma once

#include "platform/media/PixelBuffer.h"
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

} // namespace render_testing
