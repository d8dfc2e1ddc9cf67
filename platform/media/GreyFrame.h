#pragma once

#include "platform/media/PixelBuffer.h"

#include <cstdint>
#include <vector>

namespace platform {

// A camera frame as the code reader takes it: one 8-bit luminance byte a pixel, row by row with no
// padding (0 black, 255 white).
struct GreyFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> luma;

    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// The luminance of each pixel (BT.601 weights) as seen over white, so a transparent pixel is white.
GreyFrame greyFrameOf(const PixelBuffer& pixels);

// The frame as opaque grey pixels for a preview to draw.
PixelBuffer previewPixelsOf(const GreyFrame& frame);

} // namespace platform
