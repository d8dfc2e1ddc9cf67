#include "platform/shell/ScreenFramePainter.h"

#include "platform/media/Image.h"
#include "platform/render/CairoPlayer.h"
#include "platform/render/ViewTreeRenderer.h"
#include "platform/shell/ScreenPlacement.h"
#include "platform/view/Application.h"
#include "platform/view/Window.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace platform {

namespace {

DisplayList recordScreen() {
    for (const auto& window : Application::shared().windows())
        window->layoutIfNeeded();
    return renderScreen();
}

// What decides the pixels of a list: its text form gives every command with its numbers, colours
// and texts, but names images only by name. Images of files are added by path; images made in
// memory (which never change once made) by identity, so a new picture under a reused name counts.
std::string drawingSignature(const DisplayList& list) {
    std::string signature = list.dump();
    const auto addImage = [&](const std::shared_ptr<Image>& image) {
        if (!image)
            return;
        signature += image->path().empty() ? std::to_string(reinterpret_cast<std::uintptr_t>(image.get()))
                                           : image->path().string();
        signature += '\n';
    };
    for (const auto* command : list.all<display::DrawImage>())
        addImage(command->image);
    for (const auto* command : list.all<display::DrawTiledImage>())
        addImage(command->image);
    return signature;
}

// A scale that makes pixels; 1 for one that cannot.
double usableFrameScale(double scale) {
    return scale > 0 && std::isfinite(scale) ? scale : 1.0;
}

} // namespace

ScreenFramePainter::ScreenFramePainter(double scale) : scale_(usableFrameScale(scale)) {}

void ScreenFramePainter::setScale(double scale) {
    if (usableFrameScale(scale) == scale_)
        return;
    scale_ = usableFrameScale(scale);
    invalidate();
}

int ScreenFramePainter::pixelWidth() const {
    return ScreenPlacement::pixelsFor(Application::screenBounds().size.width, scale_);
}

int ScreenFramePainter::pixelHeight() const {
    return ScreenPlacement::pixelsFor(Application::screenBounds().size.height, scale_);
}

std::optional<PixelBuffer> ScreenFramePainter::paintIfChanged() {
    DisplayList list = recordScreen();
    std::string drawing = drawingSignature(list);
    if (hasLast_ && drawing == lastDrawing_)
        return std::nullopt;
    lastDrawing_ = std::move(drawing);
    hasLast_ = true;
    auto pixels = renderDisplayList(list, pixelWidth(), pixelHeight(), scale_);
    lastList_ = std::move(list);
    return pixels;
}

PixelBuffer ScreenFramePainter::paint() {
    invalidate();
    return *paintIfChanged();
}

} // namespace platform
