#include "platform/view/PresentedScreens.h"

#include "platform/view/NavigationController.h"
#include "platform/view/View.h"
#include "platform/view/ViewController.h"

#include <vector>

namespace platform {

namespace {

// The controller, the screens of its stack and every controller presented from any of them, each
// before the controllers it holds or presents.
void collect(const std::shared_ptr<ViewController>& controller,
             std::vector<std::shared_ptr<ViewController>>& found) {
    if (!controller)
        return;
    found.push_back(controller);
    if (auto navigation = std::dynamic_pointer_cast<NavigationController>(controller)) {
        for (const auto& screen : navigation->viewControllers())
            collect(screen, found);
    }
    collect(controller->presentedViewController(), found);
}

} // namespace

void dismissEverythingPresentedFrom(const std::shared_ptr<ViewController>& root) {
    std::vector<std::shared_ptr<ViewController>> controllers;
    collect(root, controllers);
    // The deepest presentation first: each dismissal then takes down a single screen.
    for (auto it = controllers.rbegin(); it != controllers.rend(); ++it) {
        auto presented = (*it)->presentedViewController();
        if (!presented)
            continue;
        if (presented->isViewLoaded())
            presented->view()->removeFromSuperview();
        (*it)->dismissViewControllerAnimated(false);
    }
}

} // namespace platform
