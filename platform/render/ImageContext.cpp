/*
 * Renders a caller's drawing into a new image. The drawing is recorded as a display list, then
 * rendered at `scale` into a pixel buffer that the image holds.
 */
#include "platform/render/ImageContext.h"

#include "platform/media/Image.h"
#include "platform/render/CairoPlayer.h"
#include "platform/render/Recorder.h"

#include <cmath>

namespace platform {

std::shared_ptr<Image> imageFromDrawing(Size size, double scale,
                                        const std::function<void(GraphicsContext&)>& draw) {
    if (!(scale > 0) || !std::isfinite(scale))
        return nullptr;
    // The 1e-9 keeps rounding noise just above a whole number from adding an extra pixel row or
    // column.
    const double width = std::ceil(size.width * scale - 1e-9), height = std::ceil(size.height * scale - 1e-9);
    // A size under one pixel, a NaN size or more than 4096 × 4096 pixels gives null.
    if (!(width >= 1 && height >= 1) || width * height > 4096.0 * 4096.0)
        return nullptr;
    Recorder recorder;
    if (draw)
        draw(recorder);
    auto pixels = std::make_shared<PixelBuffer>(renderDisplayList(
        recorder.takeDisplayList(), static_cast<int>(width), static_cast<int>(height), scale));
    if (pixels->isEmpty())
        return nullptr;
    return std::make_shared<Image>("drawing", std::move(pixels), scale);
}

} // namespace platform
