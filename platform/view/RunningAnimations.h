#pragma once

namespace platform {

// Whether anything on screen is still on its way: a block animation, a view transition or a layer
// animation of any shown window that has not reached its end on the main run loop's clock. Animations
// that repeat for ever do not count: they never end, and what they show at a moment is never final.
bool anyAnimationRunning();

} // namespace platform
