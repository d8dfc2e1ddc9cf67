#include "ui/BKRootFlip.h"

#include "platform/view/Animation.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NewRoot.h"
#include "platform/view/Window.h"

namespace {
constexpr double kRootFlipDuration = 0.8;
}

void BKFlipWindowRootTo(std::shared_ptr<platform::ViewController> screen) {
    if (!screen)
        return;
    auto window = platform::Application::shared().mainWindow();
    if (!window)
        return;
    const auto old = window->rootViewController();
    // The flip is only shown: the new root takes the old one's place at once, so that nothing of the
    // old screens counts as in front of her, or tells her anything, while it turns.
    if (old && old->isViewLoaded() && old->view()->superview())
        platform::View::transitionWithView(window, kRootFlipDuration,
                                           platform::AnimationOptionTransitionFlipFromRight, {}, {});
    platform::replaceRootViewController(
        *window, platform::NavigationController::initWithRootViewController(std::move(screen)));
}

void BKSetWindowRootTo(std::shared_ptr<platform::ViewController> screen) {
    if (!screen)
        return;
    auto window = platform::Application::shared().mainWindow();
    if (!window)
        return;
    platform::replaceRootViewController(
        *window, platform::NavigationController::initWithRootViewController(std::move(screen)));
}
