/*
 * Swaps a window's root after taking down, without animation, every screen presented from the old
 * root and every popover in the window, then withdraws the alerts counted before the swap.
 */
#include "platform/view/NewRoot.h"

#include "platform/view/AlertQueue.h"
#include "platform/view/PopoverController.h"
#include "platform/view/PresentedScreens.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"

namespace platform {

void replaceRootViewController(Window& window, std::shared_ptr<ViewController> root) {
    auto& alerts = AlertQueue::shared();
    // Counted before anything is dismissed, so alerts put up from here on are not withdrawn.
    const auto putUpBefore = alerts.alertsPutUp();
    dismissEverythingPresentedFrom(window.rootViewController());
    for (const auto& popover : PopoverController::shownIn(window))
        popover->dismissPopoverAnimated(false);
    window.setRootViewController(std::move(root));
    alerts.withdrawAlertsPutUpBy(putUpBefore);
}

} // namespace platform
