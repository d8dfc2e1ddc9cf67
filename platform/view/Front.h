#pragma once

#include "platform/runloop/Clock.h"
#include "platform/view/FrontChange.h"

#include <memory>

namespace platform {

class Responder;
class ViewController;

// Posted on the default notification centre (object: the front) each time the front has been told of a
// change and has looked again, whether or not what is in front changed: since() moves only when it did.
// Whoever watches something in front hears every change of the screens and alerts through it.
inline constexpr const char* FrontDidChangeNotification = "FrontDidChangeNotification";

// What stands in front of the person holding the device, and since when: the one place that knows it.
// The screen search (platform/view/ScreenSearch.h), and so the test driver and the headless tour, asks it
// which screen is on top.
//
// With the application in the foreground, in front is the alert or action sheet on screen (from the
// moment it comes up until its dismissal has ended), else the latest alert shown in place over the
// screens (AlertQueue::alertInPlace), else the screen in front: the content of the popover shown last in
// the main window, while it shows, else the screen on top of the main window (its root, the top of a
// navigation stack), and whatever that presents in turn. In the background, or without a main window,
// nothing is.
//
// The pieces that change it tell it at once through platform/view/FrontChange.h, which it listens to;
// it reads them and they know nothing of it. Each time it looks again: when what is in front is another
// object than before, the moment it came to the front is now. So the time something has stood in front
// starts again at every change, also when it comes back to the front after something else.
//
// One per run, made by the first shared() (which looks for the first time, the moment being then) and
// then kept as the listener of platform/view/FrontChange.h; Application::resetShared() forgets it with the
// windows whose screens it knew, and the next shared() looks afresh. Main thread only.
class Front : public FrontListener {
public:
    static Front& shared();

    Front();

    // What is in front now: an alert, or the screen in front; null for nothing.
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

    // Something that may change what is in front has changed: looks again, then posts
    // FrontDidChangeNotification.
    void frontMayHaveChanged() override;

private:
    // What is in front as the pieces stand now.
    std::shared_ptr<Responder> lookedUp() const;
    // Takes `now` as what is in front; the moment starts again when it is another object than before.
    void take(const std::shared_ptr<Responder>& now);

    std::weak_ptr<Responder> inFront_;
    bool anything_ = false;
    TimePoint since_{};
};

} // namespace platform
