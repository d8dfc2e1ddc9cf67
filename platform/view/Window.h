#pragma once

#include "platform/view/View.h"

#include <memory>

namespace platform {

// A window: the top of a view tree, with a root view controller and a level. The application
// keeps its visible windows alive; a window keeps its root controller alive. Windows of a higher
// level are in front; an alert can have its own window above the rest.
class Window : public View {
public:
    static constexpr double LevelNormal = 0;
    static constexpr double LevelStatusBar = 1000;
    static constexpr double LevelAlert = 2000;

    static std::shared_ptr<Window> create(Rect frame);
    using View::View;
    std::string className() const override { return "Window"; }

    std::shared_ptr<Window> window() const override;

    const std::shared_ptr<ViewController>& rootViewController() const { return rootViewController_; }
    // Replaces the root: the old root's view leaves the window, the new one's view fills it and
    // is told it appears. The old controller (and its whole navigation stack) is released unless
    // someone else holds it. What the old screens present, the popovers over them and the alerts put
    // up over them stay, as on the device: the application replaces its root only through
    // platform/view/NewRoot.h, which takes them away.
    void setRootViewController(std::shared_ptr<ViewController> controller);

    double windowLevel() const { return level_; }
    void setWindowLevel(double level) { level_ = level; }
    // Shows the window and makes it the key window.
    void makeKeyAndVisible();
    bool isKeyWindow() const;

    std::shared_ptr<Responder> firstResponder() const { return firstResponder_.lock(); }
    void setFirstResponder(const std::shared_ptr<Responder>& responder) { firstResponder_ = responder; }

    // Delivers a tap at a point in window coordinates through hit testing, gesture recognisers
    // and the responder chain. Returns the view that was hit, or null when the tap landed on
    // nothing of this window.
    std::shared_ptr<View> sendTap(Point point, int tapCount = 1);
    // Delivers a swipe to the recognisers of the views under its start.
    bool sendSwipe(Point from, Point to);

private:
    std::shared_ptr<ViewController> rootViewController_;
    std::weak_ptr<Responder> firstResponder_;
    double level_ = LevelNormal;
};

} // namespace platform
