#pragma once

#include "platform/view/Geometry.h"

#include <memory>

namespace platform {

// One finger's touch, in window coordinates.
struct Touch {
    Point locationInWindow;
    int tapCount = 1;
};

// Something that can receive touches and become the first responder (the one that gets typed
// text). Unhandled touches travel up the responder chain: a view's next responder is its view
// controller when it is that controller's root view, otherwise its superview.
class Responder : public std::enable_shared_from_this<Responder> {
public:
    virtual ~Responder() = default;

    virtual std::shared_ptr<Responder> nextResponder() const { return nullptr; }

    virtual void touchesBegan(const Touch& touch);
    // The finger moved while down (a drag); only a touch that stays down between its beginning and
    // its end moves.
    virtual void touchesMoved(const Touch& touch);
    virtual void touchesEnded(const Touch& touch);
    virtual void touchesCancelled(const Touch& touch);

    virtual bool canBecomeFirstResponder() const { return false; }
    // Becomes the window's first responder; false when it cannot or is not in a window.
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    virtual bool isFirstResponder() const;
};

} // namespace platform
