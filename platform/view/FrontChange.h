#pragma once

#include <memory>

namespace platform {

// How the pieces that change what may stand in front of her tell whoever keeps track of it
// (platform/view/Front.h), without knowing it: the alert queue when an alert is put up, comes up, goes or
// is withdrawn; a navigation controller on every change of its stack; a presentation and a dismissal; a
// popover shown or taken down; a window's new root; a window shown or hidden; the application's trip to
// the background and back. Each calls frontMayHaveChanged() at once, in the same turn as the change, so
// that the moment something came to the front is the moment of the change. The listener reads the pieces;
// they sit below it. Main thread only.
class FrontListener {
public:
    virtual ~FrontListener() = default;
    // Something that may change what is in front has changed.
    virtual void frontMayHaveChanged() = 0;
};

// Tells the listener, when there is one.
void frontMayHaveChanged();

// The listener, kept here until replaced; null when there is none.
FrontListener* frontListener();
// Replaces the listener (null: none) and destroys the one it replaces.
void setFrontListener(std::unique_ptr<FrontListener> listener);

} // namespace platform
