/*
 * Works out what stands in front. That is the alert panel on screen, else the alert in place, else
 * the topmost screen over the last popover shown in the main window or over its root. In the
 * background or once terminated, nothing is. shared() makes one Front and installs it as the front
 * listener. Each frontMayHaveChanged() looks again, restarts since() only when the object differs,
 * then posts the notification. holds() searches the root, its navigation stacks, their
 * presentations, and the popovers' contents.
 */
#include "platform/view/Front.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/MainThread.h"
#include "platform/runloop/RunLoop.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/PopoverController.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"

#include <algorithm>

namespace platform {

namespace {

// What stands on top of `screen`: what it presents, else the top of its navigation stack, down to the
// screen that neither presents nor holds a stack.
std::shared_ptr<ViewController> topmostOver(std::shared_ptr<ViewController> screen) {
    // A presented screen wins over the navigation stack. The walk stops at a screen that isn't a
    // navigation controller, or one with an empty stack. For example, root navigation [A, B],
    // where B presents C, gives C.
    while (screen) {
        if (auto presented = screen->presentedViewController()) {
            screen = std::move(presented);
            continue;
        }
        const auto navigation = std::dynamic_pointer_cast<NavigationController>(screen);
        auto top = navigation ? navigation->topViewController() : nullptr;
        if (!top)
            break;
        screen = std::move(top);
    }
    return screen;
}

bool isAmong(const std::shared_ptr<ViewController>& held, const ViewController& screen) {
    if (!held)
        return false;
    if (held.get() == &screen)
        return true;
    // Each screen on a stack is searched in turn, with its own stacks and presentations, before
    // this screen's presentation.
    if (const auto navigation = std::dynamic_pointer_cast<NavigationController>(held)) {
        for (const auto& onStack : navigation->viewControllers()) {
            if (isAmong(onStack, screen))
                return true;
        }
    }
    return isAmong(held->presentedViewController(), screen);
}

} // namespace

Front& Front::shared() {
    assertMainThread("Front");
    // An installed Front is reused. If there is none, or the listener is of another kind, a new
    // one replaces it.
    if (auto* front = dynamic_cast<Front*>(frontListener()))
        return *front;
    auto made = std::make_unique<Front>();
    auto& front = *made;
    setFrontListener(std::move(made));
    // The reference stays valid while the listener slot owns the object.
    return front;
}

Front::Front() {
    take(lookedUp());
}

std::shared_ptr<Responder> Front::inFront() const {
    return anything_ ? inFront_.lock() : nullptr;
}

std::shared_ptr<ViewController> Front::root() const {
    const auto window = Application::shared().mainWindow();
    return window ? window->rootViewController() : nullptr;
}

std::shared_ptr<ViewController> Front::screenInFront() const {
    const auto window = Application::shared().mainWindow();
    if (!window)
        return nullptr;
    const auto popovers = PopoverController::shownIn(*window);
    // The popover shown last covers the root, so its content is searched instead.
    if (!popovers.empty())
        return topmostOver(popovers.back()->contentViewController());
    return topmostOver(window->rootViewController());
}

bool Front::holds(const ViewController& screen) const {
    const auto window = Application::shared().mainWindow();
    if (!window)
        return false;
    const auto popovers = PopoverController::shownIn(*window);
    return isAmong(window->rootViewController(), screen) ||
           std::any_of(popovers.begin(), popovers.end(), [&screen](const auto& popover) {
               return isAmong(popover->contentViewController(), screen);
           });
}

void Front::frontMayHaveChanged() {
    take(lookedUp());
    NotificationCenter::defaultCenter().postNotification({FrontDidChangeNotification, this, {}});
}

std::shared_ptr<Responder> Front::lookedUp() const {
    const auto state = Application::shared().state();
    // In the background or once terminated, nothing stands in front, whatever the alerts and
    // screens hold.
    if (state == Application::State::Background || state == Application::State::Terminated)
        return nullptr;
    const auto& alerts = AlertQueue::shared();
    if (const auto& panel = alerts.visiblePanel())
        return panel;
    if (auto inPlace = alerts.alertInPlace())
        return inPlace;
    return screenInFront();
}

void Front::take(const std::shared_ptr<Responder>& now) {
    // An object that went counts as changed, even when another now lives where it lived.
    const bool same = anything_ ? !inFront_.expired() && inFront_.lock() == now : now == nullptr;
    if (same)
        return;
    inFront_ = now;
    anything_ = now != nullptr;
    since_ = RunLoop::main().now();
}

} // namespace platform
