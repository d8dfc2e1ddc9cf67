#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// Wraps `screen` in a new navigation controller and makes it the key window's root: the old root's
// view flips over to the new one in 0.8 s, and the new controller becomes the root at the end of the
// flip. Without a shown root the new one takes its place at once; without a key window, or without
// a screen, nothing happens.
void BKFlipWindowRootTo(std::shared_ptr<platform::ViewController> screen);
