/*
 * Lays out the views, renders their display list to a pixel buffer through renderToImage and wraps
 * that buffer as an image at the given scale; any size or scale renderToImage rejects gives null.
 */
#include "platform/render/Snapshot.h"

#include "platform/media/Image.h"
#include "platform/render/CairoPlayer.h"
#include "platform/render/ViewTreeRenderer.h"
#include "platform/view/Application.h"
#include "platform/view/View.h"
#include "platform/view/Window.h"

#include <cmath>

namespace platform {

namespace {

std::shared_ptr<Image> renderToImage(const DisplayList& list, Size size, double scale) {
    // A NaN scale fails the negated comparison as well.
    if (!(scale > 0) || !std::isfinite(scale))
        return nullptr;
    // The small tolerance keeps a product just above a whole number from gaining a pixel:
    // 100.00000000000001 becomes 100, not 101.
    const double width = std::ceil(size.width * scale - 1e-9), height = std::ceil(size.height * scale - 1e-9);
    // A negative or NaN side fails here too, and 4096 × 4096 pixels is the most a snapshot may
    // hold.
    if (!(width >= 1 && height >= 1) || width * height > 4096.0 * 4096.0)
        return nullptr;
    auto pixels = std::make_shared<PixelBuffer>(
        renderDisplayList(list, static_cast<int>(width), static_cast<int>(height), scale));
    if (pixels->isEmpty())
        return nullptr;
    return std::make_shared<Image>("snapshot", std::move(pixels), scale);
}

} // namespace

std::shared_ptr<Image> snapshotView(View& view, double scale) {
    view.layoutIfNeeded();
    return renderToImage(renderViewTree(view), view.bounds().size, scale);
}

std::shared_ptr<Image> snapshotView(View& view, double scale, Size size) {
    view.layoutIfNeeded();
    return renderToImage(renderViewTree(view), size, scale);
}

std::shared_ptr<Image> snapshotScreen(double scale) {
    for (const auto& window : Application::shared().windows())
        window->layoutIfNeeded();
    return renderToImage(renderScreen(), Application::screenBounds().size, scale);
}

} // namespace platform
