#pragma once

#include <memory>

namespace platform {

class ViewController;

// Takes down at once, without animation, every screen presented from `root`, from the screens of
// its navigation stacks and from what those present in turn. Their views leave the window now; they
// are told they disappeared on the next turn of the run loop, as after any dismissal without
// animation. A new root takes them down so (platform/view/NewRoot.h).
void dismissEverythingPresentedFrom(const std::shared_ptr<ViewController>& root);

} // namespace platform
