/*
 * Converts between the renderer's premultiplied ARGB pixels and the code reader's grey frames: one
 * luminance byte a pixel as seen over white, and back to opaque grey for a preview.
 */
#include "platform/media/GreyFrame.h"

namespace platform {

GreyFrame greyFrameOf(const PixelBuffer& pixels) {
    GreyFrame frame;
    if (pixels.isEmpty())
        return frame;
    frame.width = pixels.width;
    frame.height = pixels.height;
    frame.luma.resize(pixels.pixels.size());
    for (std::size_t i = 0; i < pixels.pixels.size(); ++i) {
        const std::uint32_t argb = pixels.pixels[i];
        const std::uint32_t alpha = argb >> 24;
        const std::uint32_t red = (argb >> 16) & 0xFFu;
        const std::uint32_t green = (argb >> 8) & 0xFFu;
        const std::uint32_t blue = argb & 0xFFu;
        // Premultiplied colour over white: colour + (255 - alpha), per channel.
        const std::uint32_t luma = (77 * red + 150 * green + 29 * blue) >> 8;
        // The three weights sum to 256, so the shift keeps luma within a byte; e.g. opaque
        // 0xFF808080 gives 128, and a fully transparent pixel gives 0 + 255 = 255.
        frame.luma[i] = static_cast<std::uint8_t>(luma + (255 - alpha));
    }
    return frame;
}

PixelBuffer previewPixelsOf(const GreyFrame& frame) {
    // A frame whose byte count is not width × height gives an empty buffer.
    if (frame.isEmpty() ||
        frame.luma.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height))
        return {};
    PixelBuffer pixels(frame.width, frame.height);
    for (std::size_t i = 0; i < frame.luma.size(); ++i) {
        const std::uint32_t y = frame.luma[i];
        pixels.pixels[i] = 0xFF000000u | (y << 16) | (y << 8) | y;
    }
    return pixels;
}

} // namespace platform
