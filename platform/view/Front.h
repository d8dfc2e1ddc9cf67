#pragma once

#include "platform/runloop/Clock.h"

#include <memory>
#include <vector>

namespace platform {

class PopoverController;
class Responder;
class ViewController;
class Window;

// Posted on the default notification centre (object: the front) each time the front has been told of a
// change and has looked again, whether or not what is in front changed: since() moves only when it did.
// Whoever watches something in front hears every change of the screens and alerts through it.
inline constexpr const char* FrontDidChangeNotification = "FrontDidChangeNotification";

// What stands in front of the person holding the device, and since when: the one place that knows it.
//
// With the application in the foreground, in front is the alert or action sheet on screen (from the
// moment it comes up until its dismissal has ended), else the screen in front: the content of the
// popover shown last in the main window, while it shows, else the screen on top of the main window (its
// root, the top of a navigation stack), and whatever that presents in turn, the latest presentation
// first. In the background, or without a main window, nothing is.
//
// The pieces that change it tell it at once: the alert queue when a panel is queued, comes up, goes or
// is withdrawn; a navigation controller on every change of its stack; a presentation and a dismissal;
// a popover shown or taken down; a window's new root; a window shown or hidden; the application's trip to
// the background and back. Each time it looks again: when what is in front is another object than
// before, the moment it came to the front is now. So the time something has stood in front starts again
// at every change, also when it comes back to the front after something else.
//
// One per run, reached through shared(); the application's resetShared() forgets it too. Main thread
// only.
class Front {
public:
    static Front& shared();
    static void resetShared();

    // What is in front now: an alert panel, or the screen in front; null for nothing.
    std::shared_ptr<Responder> inFront() const;
    // When it came to the front.
    TimePoint since() const { return since_; }
    // The screen in front, alerts aside and whatever the application's state: what is in front once the
    // alerts have gone. Null without a main window.
    std::shared_ptr<ViewController> screenInFront() const;
    // The root of the main window (Application::mainWindow), or null.
    std::shared_ptr<ViewController> root() const;
    // Whether `screen` is one of the main window's screens, covered or not: its root, a screen of a
    // navigation stack, one presented from them, or the content of a popover shown in the main window.
    bool holds(const ViewController& screen) const;

    // --- Told by the pieces that change it ------------------------------------------------------------
    // Something that may change what is in front has changed: looks again.
    void look();
    // A popover came on screen.
    void popoverShown(const std::shared_ptr<PopoverController>& popover);
    // Takes down at once, without animation, every popover shown in `window`: a new root takes the place
    // of the screens they stand over.
    void takeDownPopoversIn(const Window& window);

private:
    // The popovers on screen in the main window, oldest first.
    std::vector<std::shared_ptr<PopoverController>> popoversIn(const Window& window) const;

    std::weak_ptr<Responder> inFront_;
    bool anything_ = false;
    TimePoint since_{};
    // The popovers shown, oldest first; those taken down are dropped on the next look.
    std::vector<std::weak_ptr<PopoverController>> popovers_;
};

} // namespace platform
