#pragma once

#include <memory>

namespace platform {

class ViewController;

// Takes down at once, without animation, every screen presented from `root`, from the screens of
// its navigation stacks and from what those present in turn. Their views leave the window now; they
// are told they disappeared on the next turn of the run loop, as after any dismissal without
// animation.
//
// A window's root is replaced only after this: a presented screen lives in the window beside the
// root's view, so it would otherwise stay in front of the new root, taking its taps.
void dismissEverythingPresentedFrom(const std::shared_ptr<ViewController>& root);

} // namespace platform
