#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// Both wrap `screen` in a new navigation controller and make it the root of the application's main
// window (never an alert's window, which would take the new root away with it), at once. All that stood
// over the old screens goes with them (platform::Window::replaceRootViewController): what they present,
// their popovers, and the alerts put up over them, withdrawn unanswered, so that nothing of them stays in
// front of the new root. Without a main window, or without a screen, nothing happens.

// The old root's view is shown flipping over to the new one for 0.8 s; the new controller is the root
// from the start. Without a shown root nothing turns.
void BKFlipWindowRootTo(std::shared_ptr<platform::ViewController> screen);

// The new root takes the old one's place at once, without a transition.
void BKSetWindowRootTo(std::shared_ptr<platform::ViewController> screen);
