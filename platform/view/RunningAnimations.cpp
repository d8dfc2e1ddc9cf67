/*
 * Decides whether any shown window still has an animation in flight by walking each window's view
 * tree against one timestamp from the main run loop, so every view is judged at the same moment.
 */
#include "platform/view/RunningAnimations.h"

#include "platform/runloop/RunLoop.h"
#include "platform/view/Application.h"
#include "platform/view/Layer.h"
#include "platform/view/View.h"
#include "platform/view/Window.h"

namespace platform {

namespace {

// A view counts when a non-repeating block animation or its transition ends after now, or when its
// layer reports animating; otherwise its subviews are searched depth first, stopping at the first
// hit.
bool animating(const View& view, TimePoint now) {
    for (const auto& animation : view.runningAnimations())
        if (!animation.repeats && now < animation.end())
            return true;
    if (const auto& transition = view.runningTransition(); transition && now < transition->end())
        return true;
    if (view.layer().isAnimating())
        return true;
    for (const auto& subview : view.subviews())
        if (animating(*subview, now))
            return true;
    return false;
}

} // namespace

bool anyAnimationRunning() {
    const TimePoint now = RunLoop::main().now();
    for (const auto& window : Application::shared().windows())
        if (!window->isHidden() && animating(*window, now))
            return true;
    return false;
}

} // namespace platform
