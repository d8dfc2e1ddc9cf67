#pragma once

#include "platform/view/ViewController.h"

#include <memory>
#include <vector>

namespace platform {

class NavigationBar;
class Toolbar;

// A stack of screens with a navigation bar above and an optional toolbar below. The stack keeps
// its screens alive; the top screen's view fills the area between the bars. Push and pop tell the
// screens they appear and disappear; when animated, the "did" calls come after the transition.
class NavigationController : public ViewController {
public:
    static std::shared_ptr<NavigationController>
    initWithRootViewController(std::shared_ptr<ViewController> root);

    std::string className() const override { return "NavigationController"; }

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
    std::shared_ptr<ViewController> topViewController() const {
        return stack_.empty() ? nullptr : stack_.back();
    }
    // The top screen, or what it presents.
    std::shared_ptr<ViewController> visibleViewController() const;

    void pushViewController(std::shared_ptr<ViewController> controller, bool animated);
    // Pops the top screen (never the root) and returns it, or null.
    std::shared_ptr<ViewController> popViewControllerAnimated(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewControllerAnimated(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController* controller,
                                                                     bool animated);

    NavigationBar& navigationBar();
    const std::shared_ptr<NavigationBar>& navigationBarRef();
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    Toolbar& toolbar();
    bool isToolbarHidden() const { return toolbarHidden_; }
    void setToolbarHidden(bool hidden, bool animated = false);

    void loadView() override;
    void beginAppearanceTransition(bool appearing, bool animated) override;
    void endAppearanceTransition() override;

    // The top screen changed its toolbar items.
    void toolbarItemsChanged();
    // True while a push or pop transition runs.
    bool isTransitioning() const { return transitioning_ > 0; }

private:
    // Replaces the stack and moves views and appearance calls from the old top to the new one.
    void transition(std::vector<std::shared_ptr<ViewController>> newStack, bool animated);
    void layoutBars();
    Rect contentFrame() const;

    std::vector<std::shared_ptr<ViewController>> stack_;
    std::shared_ptr<NavigationBar> bar_;
    std::shared_ptr<Toolbar> toolbar_;
    std::shared_ptr<View> content_;
    bool navigationBarHidden_ = false;
    bool toolbarHidden_ = true;
    int transitioning_ = 0;
};

} // namespace platform
