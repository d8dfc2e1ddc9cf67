#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// Both wrap `screen` in a new navigation controller and make it the root of the application's main
// window (never an alert's window, which would take the new root away with it), at once, through
// platform::replaceRootViewController (platform/view/NewRoot.h), which takes away all that stood over the
// old screens. Without a main window, or without a screen, nothing happens.

// The old root's view is shown flipping over to the new one for 0.8 s; the new controller is the root
// from the start. Without a shown root nothing turns.
void BKFlipWindowRootTo(std::shared_ptr<platform::ViewController> screen);

// The new root takes the old one's place at once, without a transition.
void BKSetWindowRootTo(std::shared_ptr<platform::ViewController> screen);
