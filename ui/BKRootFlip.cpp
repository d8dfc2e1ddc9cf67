#include "ui/BKRootFlip.h"

#include "platform/view/Animation.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/PresentedScreens.h"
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
    auto navigation = platform::NavigationController::initWithRootViewController(std::move(screen));
    auto old = window->rootViewController();
    platform::dismissEverythingPresentedFrom(old);
    if (!old || !old->isViewLoaded() || !old->view()->superview()) {
        window->setRootViewController(navigation);
        return;
    }
    const std::weak_ptr<platform::Window> weakWindow = window;
    platform::View::transitionFromViewToView(old->view(), navigation->view(), kRootFlipDuration,
                                             platform::AnimationOptionTransitionFlipFromRight,
                                             [weakWindow, navigation](bool) {
                                                 if (auto window = weakWindow.lock())
                                                     window->setRootViewController(navigation);
                                             });
}

void BKSetWindowRootTo(std::shared_ptr<platform::ViewController> screen) {
    if (!screen)
        return;
    auto window = platform::Application::shared().mainWindow();
    if (!window)
        return;
    platform::dismissEverythingPresentedFrom(window->rootViewController());
    window->setRootViewController(
        platform::NavigationController::initWithRootViewController(std::move(screen)));
}
