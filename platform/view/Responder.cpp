/*
 * Gives every responder its default behaviour: a touch it does not handle goes to its next
 * responder, and first-responder status is kept on the window, which holds one first responder at
 * a time. Only a View can reach a window here, so any other kind of responder never becomes or is
 * the first responder.
 */
#include "platform/view/Responder.h"

#include "platform/view/View.h"
#include "platform/view/Window.h"

namespace platform {

namespace {
// The window that a View reports for itself; null for any responder that is not a View.
std::shared_ptr<Window> windowOf(const Responder* responder) {
    if (auto* view = dynamic_cast<const View*>(responder))
        return view->window();
    return nullptr;
}
} // namespace

void Responder::touchesBegan(const Touch& touch) {
    if (auto next = nextResponder())
        next->touchesBegan(touch);
}

void Responder::touchesMoved(const Touch& touch) {
    if (auto next = nextResponder())
        next->touchesMoved(touch);
}

void Responder::touchesEnded(const Touch& touch) {
    if (auto next = nextResponder())
        next->touchesEnded(touch);
}

void Responder::touchesCancelled(const Touch& touch) {
    if (auto next = nextResponder())
        next->touchesCancelled(touch);
}

bool Responder::becomeFirstResponder() {
    if (!canBecomeFirstResponder())
        return false;
    auto window = windowOf(this);
    if (!window)
        return false;
    // Taking over from another responder needs its consent: when it refuses to resign, this one
    // does not become first responder. Asking again while already first succeeds without resigning
    // anything.
    if (auto current = window->firstResponder()) {
        if (current.get() == this)
            return true;
        if (!current->resignFirstResponder())
            return false;
    }
    window->setFirstResponder(shared_from_this());
    return true;
}

bool Responder::resignFirstResponder() {
    auto window = windowOf(this);
    if (window && window->firstResponder().get() == this)
        window->setFirstResponder(nullptr);
    // Resigning always succeeds here, and it clears the window's first responder only when this is
    // it, so resigning a responder that is not first changes nothing.
    return true;
}

bool Responder::isFirstResponder() const {
    auto window = windowOf(this);
    return window && window->firstResponder().get() == this;
}

} // namespace platform
