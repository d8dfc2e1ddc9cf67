/*
 * Shows a content controller in a popover over a window and takes it away again. A presentation
 * builds a backdrop covering the window, puts a PopoverView holding the content view on it and
 * adds the backdrop to the window; the backdrop's tap handler holds the controller strongly, so
 * the window keeps it alive while shown. Code dismissals and taps outside both end in takeDown,
 * which fades the panel and removes the backdrop after kPopoverTransitionDuration. Each
 * presentation and dismissal bumps transition_, and a delayed callback acts only if no later
 * transition has started since it was scheduled.
 */
#include "platform/view/PopoverController.h"

#include "platform/foundation/Log.h"
#include "platform/runloop/MainThread.h"
#include "platform/runloop/Timer.h"
#include "platform/view/FrontChange.h"
#include "platform/view/PopoverBackdropView.h"
#include "platform/view/PopoverPlacement.h"
#include "platform/view/PopoverView.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"

namespace platform {

namespace {

constexpr double kContentCornerRadius = 8;

} // namespace

std::shared_ptr<PopoverController> PopoverController::create(std::shared_ptr<ViewController> content) {
    return std::make_shared<PopoverController>(std::move(content));
}

PopoverController::PopoverController(std::shared_ptr<ViewController> content)
    : content_(std::move(content)) {}

PopoverController::~PopoverController() = default;

// Null during a fade-out too, although the panel is still on screen then.
std::shared_ptr<PopoverView> PopoverController::popoverView() const {
    return visible_ ? panel_.lock() : nullptr;
}

std::vector<std::shared_ptr<PopoverController>> PopoverController::shownIn(const Window& window) {
    std::vector<std::shared_ptr<PopoverController>> shown;
    for (const auto& subview : window.subviews()) {
        const auto* backdrop = dynamic_cast<const PopoverBackdropView*>(subview.get());
        auto popover = backdrop ? backdrop->popover() : nullptr;
        // A backdrop that is no longer the popover's current one is skipped; the result follows
        // the window's subview order.
        if (popover && popover->isPopoverVisible() && popover->backdrop_.lock().get() == backdrop)
            shown.push_back(std::move(popover));
    }
    return shown;
}

void PopoverController::presentPopoverFromRect(Rect rect, const std::shared_ptr<View>& view,
                                               std::uint32_t permittedArrowDirections, bool animated) {
    assertMainThread("PopoverController::presentPopoverFromRect");
    // A null content controller or anchor view shows nothing and logs nothing.
    if (!content_ || !view)
        return;
    auto window = view->window();
    if (!window) {
        log("popover: the anchor view is not in a window; nothing shown");
        return;
    }
    auto self = shared_from_this();
    // The placement works in window coordinates, with the window's bounds as the screen.
    const Rect anchor = view->convertRectToView(rect, window.get());
    const auto placement = placePopover(anchor, window->bounds(), contentSize_, permittedArrowDirections);
    // Read before visible_ is set below: a popover already shown gets a new backdrop and panel but
    // no second appearance transition.
    const bool moving = visible_;
    // The old backdrop goes at once, taking the old panel with it.
    if (auto old = backdrop_.lock())
        old->removeFromSuperview();

    auto backdrop = View::make<PopoverBackdropView>(window->bounds());
    backdrop->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    // The window keeps the popover through its backdrop for as long as it is on screen.
    backdrop->setTapHandler([self] { self->tappedOutside(); });
    backdrop->setPopover(self);
    auto panel = View::make<PopoverView>(placement, anchor, permittedArrowDirections);
    auto contentView = content_->view();
    // The content is clipped to the panel's rounded shape; both radii are 8.
    contentView->setFrame(placement.contentFrame);
    contentView->setClipsToBounds(true);
    contentView->layer().setCornerRadius(kContentCornerRadius);
    panel->addSubview(contentView);
    backdrop->addSubview(panel);
    window->addSubview(backdrop);
    backdrop_ = backdrop;
    panel_ = panel;
    content_->setContainingPopover(self);
    arrowDirection_ = placement.arrowDirection;
    visible_ = true;
    // Overtakes any pending fade-out, whose finish then only runs its completion.
    const auto generation = ++transition_;
    if (moving)
        return;
    frontMayHaveChanged();

    content_->beginAppearanceTransition(true, animated);
    if (!animated) {
        content_->endAppearanceTransition();
        return;
    }
    // Set without animation so the fade starts from transparent.
    View::performWithoutAnimation([&] { panel->setAlpha(0); });
    View::animateWithDuration(kPopoverTransitionDuration, [&] { panel->setAlpha(1); });
    // Example: presented (transition_ 1), then dismissed 0.1 s later (transition_ 2): this timer
    // sees 2, not 1, and does nothing.
    Timer::scheduled(seconds(kPopoverTransitionDuration), Timer::Repeats::No, [self, generation] {
        if (self->transition_ == generation)
            self->content_->endAppearanceTransition();
    });
}

void PopoverController::dismissPopoverAnimated(bool animated, std::function<void()> completion) {
    assertMainThread("PopoverController::dismissPopoverAnimated");
    // Not by tap, so the delegate hears nothing.
    takeDown(animated, false, std::move(completion));
}

void PopoverController::tappedOutside() {
    // Ignores taps during a fade-out; the delegate can then veto the dismissal.
    if (!visible_)
        return;
    if (auto d = delegate(); d && !d->popoverControllerShouldDismissPopover(*this))
        return;
    takeDown(true, true, {});
}

void PopoverController::takeDown(bool animated, bool byTapOutside, std::function<void()> completion) {
    if (!visible_) {
        // Runs synchronously, before this call returns.
        if (completion)
            completion();
        return;
    }
    // Cleared first, so shownIn stops counting it and a second dismissal during the fade only runs
    // its own completion at once.
    visible_ = false;
    const auto generation = ++transition_;
    auto self = shared_from_this();
    frontMayHaveChanged();
    // Weak, so the delayed finish does not keep the backdrop alive.
    std::weak_ptr<PopoverBackdropView> weakBackdrop = backdrop_;
    // Taps during the fade go to what is behind.
    if (auto backdrop = weakBackdrop.lock())
        backdrop->setUserInteractionEnabled(false);
    content_->beginAppearanceTransition(false, animated);
    // Captures the controller so it outlives the fade; the completion runs even when a later
    // presentation has overtaken this dismissal.
    auto finish = [self, generation, weakBackdrop, byTapOutside, completion = std::move(completion)] {
        // A presentation that came in the meantime has taken the popover over.
        if (self->transition_ == generation) {
            if (auto backdrop = weakBackdrop.lock())
                backdrop->removeFromSuperview();
            self->content_->endAppearanceTransition();
            self->content_->setContainingPopover(nullptr);
            // Only dismissals by a tap outside reach the delegate.
            if (byTapOutside) {
                if (auto d = self->delegate())
                    d->popoverControllerDidDismissPopover(*self);
            }
        }
        if (completion)
            completion();
    };
    if (!animated) {
        // Not animated: everything, completion included, happens before returning.
        finish();
        return;
    }
    // The timer is scheduled even when the panel is already gone.
    if (auto panel = panel_.lock())
        View::animateWithDuration(kPopoverTransitionDuration, [&] { panel->setAlpha(0); });
    Timer::scheduled(seconds(kPopoverTransitionDuration), Timer::Repeats::No, std::move(finish));
}

} // namespace platform
