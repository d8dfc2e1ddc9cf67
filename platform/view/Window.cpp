/*
 * Makes a window the root of a view tree. create starts it hidden. setRootViewController swaps the
 * controller's view in or out at index 0 and sends appearance calls only while the window is
 * shown. makeKeyAndVisible reveals the window, reports it to the application and sends the first
 * appearance if it was hidden. A tap is hit-tested, offered to gesture recognisers from the hit
 * view upward, then delivered as began followed by ended or cancelled; a swipe only reaches
 * recognisers.
 */
#include "platform/view/Window.h"

#include "platform/view/Application.h"
#include "platform/view/Control.h"
#include "platform/view/FrontChange.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/ViewController.h"

namespace platform {

std::shared_ptr<Window> Window::create(Rect frame) {
    // Starting hidden means a root set before makeKeyAndVisible gets no appearance calls from
    // setRootViewController; its first appearance comes when the window is shown.
    auto window = View::make<Window>(frame);
    window->setHidden(true);
    return window;
}

std::shared_ptr<Window> Window::window() const {
    // shared_from_this on a const object yields a pointer to const Responder, so constness is cast
    // away before the downcast to Window.
    return std::static_pointer_cast<Window>(std::const_pointer_cast<Responder>(shared_from_this()));
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    auto old = rootViewController_;
    if (old == controller)
        return;
    // Visibility is read once before the swap, so the old root's disappearance and the new root's
    // appearance are judged against the same state.
    const bool visible = !isHidden();
    if (old) {
        if (visible)
            old->beginAppearanceTransition(false, false);
        if (old->isViewLoaded())
            old->view()->removeFromSuperview();
        if (visible)
            old->endAppearanceTransition();
    }
    rootViewController_ = std::move(controller);
    frontMayHaveChanged();
    if (rootViewController_) {
        auto view = rootViewController_->view();
        // The new root's view is sized to the window's bounds and inserted at index 0, behind any
        // subviews the window already has.
        view->setFrame(bounds());
        insertSubviewAtIndex(view, 0);
        if (visible) {
            rootViewController_->beginAppearanceTransition(true, false);
            rootViewController_->endAppearanceTransition();
        }
    }
}

void Window::makeKeyAndVisible() {
    // Read before unhiding, so a window that is already shown does not send its root a second
    // appearance.
    const bool wasHidden = isHidden();
    setHidden(false);
    Application::shared().windowBecameVisible(std::static_pointer_cast<Window>(shared_from_this()), true);
    if (wasHidden && rootViewController_) {
        rootViewController_->beginAppearanceTransition(true, false);
        rootViewController_->endAppearanceTransition();
    }
}

bool Window::isKeyWindow() const {
    return Application::shared().keyWindow().get() == this;
}

std::shared_ptr<View> Window::sendTap(Point point, int tapCount) {
    auto hit = hitTest(point);
    if (!hit)
        return nullptr;
    const Touch touch{point, tapCount};
    // Recognisers of the hit view and the views above it see the tap first, nearest first; a
    // control keeps its own taps from the recognisers above it.
    bool cancelled = false;
    bool recognised = false;
    // When the hit view is a Control the loop is skipped, so no recogniser on it or above it sees
    // the tap.
    if (!dynamic_cast<Control*>(hit.get())) {
        // The walk stops at the first recogniser that takes the tap; only that recogniser decides
        // whether the touch is cancelled.
        for (auto v = hit; v && !recognised; v = v->superview()) {
            const auto recognizers = v->gestureRecognizers();
            for (const auto& recognizer : recognizers) {
                if (recognizer->recognizeTap(touch)) {
                    recognised = true;
                    cancelled = recognizer->cancelsTouchesInView();
                    break;
                }
            }
        }
    }
    // The hit view always gets touchesBegan; it then gets touchesCancelled instead of touchesEnded
    // only when the recognising recogniser cancels touches in its view.
    hit->touchesBegan(touch);
    if (cancelled)
        hit->touchesCancelled(touch);
    else
        hit->touchesEnded(touch);
    return hit;
}

bool Window::sendSwipe(Point from, Point to) {
    // Unlike a tap, no Control stops the walk. The first recogniser that takes the swipe ends it,
    // and false means nothing was under the start point or no recogniser took it.
    for (auto v = hitTest(from); v; v = v->superview()) {
        for (const auto& recognizer : v->gestureRecognizers()) {
            if (recognizer->recognizeSwipe(from, to))
                return true;
        }
    }
    return false;
}

} // namespace platform
