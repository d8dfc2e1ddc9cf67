#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Pixels in memory: `width` x `height` 32-bit words, row by row with no padding, each a
// premultiplied ARGB value (alpha in the top byte), the layout drawing surfaces use.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelBuffer() = default;
    // A transparent buffer of that size (none for a negative size).
    PixelBuffer(int w, int h)
        : width(w > 0 && h > 0 ? w : 0), height(w > 0 && h > 0 ? h : 0),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

    bool isEmpty() const { return width == 0 || height == 0; }
    // The pixel at (x, y); 0 (transparent) outside the buffer.
    std::uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

} // namespace platform
