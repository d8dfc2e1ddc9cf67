#pragma once

#include "platform/media/PixelBuffer.h"
#include "platform/shell/ScreenFramePainter.h"
#include "platform/shell/ScreenPlacement.h"
#include "platform/view/Geometry.h"

#include <optional>

union SDL_Event;

namespace platform {

// The phone's screen as the device window shows it and as the pointer reaches it, through one
// placement (ScreenPlacement) that follows the size the window is given: the frames are drawn at the
// placement's scale and go to its picture, and every pointer position is read through it.
//
// - The left button is a finger on the screen (devicePress, deviceDrag, deviceRelease): a click is a
//   tap on the view it went down and came up on; pressed and moved, the pointer drags the content of
//   the scroll view under it, a slider's thumb, or swipes, and taps nothing wherever it is let go.
//   The wheel scrolls the scroll view under the pointer.
// - A press or a wheel turned over a bar reaches nothing, nor does letting go of a press that went
//   down there. A press that went down on the screen and is let go over a bar ends as a finger that
//   left the screen: a slider's drag ends, a swipe may be taken, and nothing is tapped.
//
// Reads SDL's events only, so that it runs without a display. Main thread only.
class WindowScreen {
public:
    // The screen whole at `scale`, in a window of the picture's size (ScreenPlacement::opened).
    explicit WindowScreen(double scale);

    const ScreenPlacement& placement() const { return placement_; }

    // One event of the window: its new size (SDL_WINDOWEVENT_SIZE_CHANGED), or the pointer's left
    // button, its moves and the wheel. Any other event is left alone.
    void handle(const SDL_Event& event);

    // The frame at the placement's scale, to be put at placement().picture(), when the drawing changed
    // or the size did (ScreenFramePainter::paintIfChanged).
    std::optional<PixelBuffer> paintIfChanged();

private:
    void resize(int width, int height);

    ScreenPlacement placement_;
    ScreenFramePainter painter_;
    // Whether the left button is down after going down on the screen.
    bool pressed_ = false;
    // Where the pointer was last seen in the window (window pixels): the desktop tells every move within
    // the window, its arrival included, and the wheel turns there.
    std::optional<std::pair<int, int>> pointer_;
};

} // namespace platform
