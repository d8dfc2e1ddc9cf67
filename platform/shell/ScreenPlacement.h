#pragma once

#include "platform/view/Geometry.h"

namespace platform {

// Where the phone's screen stands in the device window at the size the window has: whole, at the
// largest scale at which it fits, centred, with bars on the two sides its aspect leaves over (none
// when the window has the screen's aspect). The window manager decides the window's size (a tiling
// one need not keep the size the window asked for), so both sides of the window read this one
// placement: the frame is drawn at scale() and put at picture(), and a pointer position is read back
// through pointAt(). A tap therefore lands on what is drawn under it at any size.
//
// Window positions are in the window's pixels, as the desktop's pointer events give them (the window
// asks for no high-density backing, so they are the renderer's pixels too). A value type.
class ScreenPlacement {
public:
    // A window's rectangle in whole pixels.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // The pixels a length of `points` takes at `scale`, as the frame is made: a part of a pixel
    // counts as one.
    static int pixelsFor(double points, double scale);

    // A screen of `screen` points in a window of `windowWidth` x `windowHeight` pixels. A window of
    // no area keeps the screen at scale 1 (nothing is shown then, and nothing can be clicked).
    static ScreenPlacement fitting(Size screen, int windowWidth, int windowHeight);
    // The window a screen opens in: its picture at `scale`, without bars.
    static ScreenPlacement opened(Size screen, double scale);

    // Pixels a point.
    double scale() const { return scale_; }
    // Where the frame goes in the window: its own size, centred.
    PixelRect picture() const { return picture_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }

    // Whether the window's pixel (x, y) shows the screen, not a bar or somewhere outside the window.
    bool shows(int x, int y) const;
    // The screen point under the middle of the window's pixel (x, y); beyond the screen's edges for a
    // pixel of a bar or outside the window, as a finger that went on past the screen's edge.
    Point pointAt(int x, int y) const;

private:
    ScreenPlacement(Size screen, double scale, int windowWidth, int windowHeight);

    double scale_;
    PixelRect picture_;
    int windowWidth_;
    int windowHeight_;
};

} // namespace platform
