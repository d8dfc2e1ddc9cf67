#pragma once

#include <memory>

namespace platform {

class ViewController;
class Window;

// A new root for `window` in the place of the old one and of all that stood over its screens, which would
// otherwise stay in front of the new root, taking its taps and showing what the old screens showed (what
// the passcode lock hides). In this order:
// - every screen presented from the old root (PresentedScreens.h) and every popover shown in the window
//   are taken down at once, without animation;
// - the new root takes the old one's place (Window::setRootViewController): the old screens are told they
//   disappear, so a screen that closes its own alerts as it leaves closes them as it chose, and the new
//   root is told it appears;
// - every alert put up before this call (AlertQueue::alertsPutUp), on screen or waiting, an alert shown in
//   place as well as a panel, is withdrawn without a word to its delegate or completion, unless it speaks
//   of the device (AlertPanel::staysOverANewRoot).
// What the new root puts up as it appears, and anything put up later, shows.
//
// The one way the application replaces a window's root. Main thread only.
void replaceRootViewController(Window& window, std::shared_ptr<ViewController> root);

} // namespace platform
