#pragma once

#include "platform/view/Geometry.h"
#include "platform/view/Responder.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class View;

// Recognises a gesture on its view (and the view's descendants) and calls its actions. The view
// keeps its recognisers alive; a recogniser's link back to its view is weak.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    using Action = std::function<void(GestureRecognizer&)>;
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };

    virtual ~GestureRecognizer() = default;

    void addTarget(Action action) { actions_.push_back(std::move(action)); }
    void removeAllTargets() { actions_.clear(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // When on (the default), the touch that completes the gesture is not delivered to the view.
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool on) { cancelsTouchesInView_ = on; }
    State state() const { return state_; }
    std::shared_ptr<View> view() const { return view_.lock(); }
    void setView(const std::shared_ptr<View>& view) { view_ = view; }
    // Where the gesture happened, in `view`'s coordinates (or the window's when null).
    Point locationInView(const View* view) const;

    // Called by the window for a finished tap; true when this recogniser recognised it.
    virtual bool recognizeTap(const Touch&) { return false; }
    enum class SwipeDirection { Right = 1, Left = 2, Up = 4, Down = 8 };
    virtual bool recognizeSwipe(Point /*from*/, Point /*to*/) { return false; }

protected:
    void fire(const Touch& touch);

private:
    std::vector<Action> actions_;
    std::weak_ptr<View> view_;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    State state_ = State::Possible;
    Point location_;
};

class TapGestureRecognizer : public GestureRecognizer {
public:
    static std::shared_ptr<TapGestureRecognizer> create(Action action = {});
    int numberOfTapsRequired() const { return taps_; }
    void setNumberOfTapsRequired(int taps) { taps_ = taps; }
    bool recognizeTap(const Touch& touch) override;

private:
    int taps_ = 1;
};

class SwipeGestureRecognizer : public GestureRecognizer {
public:
    static std::shared_ptr<SwipeGestureRecognizer> create(Action action = {});
    SwipeDirection direction() const { return direction_; }
    void setDirection(SwipeDirection d) { direction_ = d; }
    bool recognizeSwipe(Point from, Point to) override;

private:
    SwipeDirection direction_ = SwipeDirection::Right;
};

} // namespace platform
