#pragma once

#include "platform/view/Geometry.h"

#include <memory>

namespace platform {

class ScrollView;
class View;

// How a press of the pointer ended (DeviceInput.h's deviceRelease).
enum class TouchEnd {
    // Nothing took it: a drag that scrolled nothing and no recogniser took as a swipe, a press let go
    // on another view than the one it began on, or no press was down.
    Nothing,
    // A press let go where it went down, on the view it began on: a tap there.
    Tap,
    // A drag that a gesture recogniser under its start took as a swipe.
    Swipe,
    // A drag that scrolled the content it began in.
    Scroll,
    // A press that a view follows itself (a slider's thumb) ended there.
    Followed,
};

// The scroll view a drag or the wheel at a screen point moves: the nearest one under the point, on
// the way up from the view a tap there reaches, that is enabled and has content to show beyond its
// height; else the nearest one that is enabled. Null when there is none.
std::shared_ptr<ScrollView> scrollViewUnder(Point point);

// One finger on the device, as the pointer of the device window moves it: down, moved, up, in screen
// points. Until it has moved kDragStartDistance points from where it went down it is a touch of the
// view a tap there reaches; a release then on that same view is a tap there. Once it has gone that
// far it is a drag and taps nothing: upwards or downwards (more than sideways) from inside a
// scrollable content (scrollViewUnder), it moves that content with the finger from then on, stopping
// at the content's ends; otherwise it is a swipe for the recognisers under its start when it is let
// go. A press on a slider is the slider's from the start: it hears the moves and the release
// wherever they go (Application::beginTouch). Main thread only.
class DeviceTouch {
public:
    // About the distance a finger on the phone's glass moves before a touch becomes a drag.
    static constexpr double kDragStartDistance = 10;

    // Ends any touch still down, tapping nothing, then puts the finger down. Returns whether a view is under
    // it.
    bool press(Point point);
    // The finger moved while down; false when no finger is down.
    bool move(Point point);
    // Lifts the finger at `point` (a move there first).
    TouchEnd release(Point point);
    bool isDown() const { return down_; }

private:
    enum class Phase { Still, Scrolling, Swiping };

    bool down_ = false;
    bool followed_ = false;
    Phase phase_ = Phase::Still;
    Point start_;
    // Where the content was last moved to follow the finger.
    Point last_;
    std::weak_ptr<View> pressed_;
    std::weak_ptr<ScrollView> scrolled_;
};

} // namespace platform
