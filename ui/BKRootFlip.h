#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// Both wrap `screen` in a new navigation controller and make it the root of the application's main
// window (never an alert's window, which would take the new root away with it). Whatever the old
// root and its stack present is dismissed first, without animation, so that nothing stays in front
// of the new root. Without a main window, or without a screen, nothing happens.

// The old root's view flips over to the new one in 0.8 s, and the new controller becomes the root at
// the end of the flip. Without a shown root the new one takes its place at once.
void BKFlipWindowRootTo(std::shared_ptr<platform::ViewController> screen);

// The new root takes the old one's place at once, without a transition.
void BKSetWindowRootTo(std::shared_ptr<platform::ViewController> screen);
