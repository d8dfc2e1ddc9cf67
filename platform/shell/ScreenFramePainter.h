#pragma once

#include "platform/media/PixelBuffer.h"
#include "platform/render/DisplayList.h"

#include <optional>
#include <string>

namespace platform {

// Draws the application's screen (every visible window, back to front by level: the key window's
// tree below the alert windows) into pixels for a display. A frame is played only when the drawing
// differs from the last frame played, so an idle screen costs a recording and no pixels.
// Main thread only.
class ScreenFramePainter {
public:
    // `scale` pixels a point.
    explicit ScreenFramePainter(double scale);

    double scale() const { return scale_; }
    // Another scale: the next paintIfChanged() plays a frame at it.
    void setScale(double scale);
    // The frame's size in pixels for the current screen.
    int pixelWidth() const;
    int pixelHeight() const;

    // Lays out the windows and records the screen; returns the frame's pixels when the drawing
    // changed since the last frame returned (or invalidate() was called), otherwise nothing.
    std::optional<PixelBuffer> paintIfChanged();
    // The frame, played whether it changed or not.
    PixelBuffer paint();
    // The next paintIfChanged() plays a frame.
    void invalidate() { hasLast_ = false; }

private:
    double scale_;
    std::string lastDrawing_;
    // Keeps the images of the last frame alive, so that an image made in memory since then cannot
    // have the identity of one drawn then.
    DisplayList lastList_;
    bool hasLast_ = false;
};

} // namespace platform
