#pragma once

#include "platform/view/Forward.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Responder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ModalPresentationStyle {
    FullScreen,
    PageSheet,
    FormSheet,
    CurrentContext,
    OverFullScreen,
    OverCurrentContext
};
enum class ModalTransitionStyle { CoverVertical, FlipHorizontal, CrossDissolve, PartialCurl };

// Durations of the platform's own transitions, on the run loop's clock.
inline constexpr double kPushTransitionDuration = 0.35;
inline constexpr double kModalTransitionDuration = 0.3;

// A screen: it owns its root view (made on first use by loadView, then viewDidLoad runs once) and
// is told when it appears and disappears. Containers (navigation controller, window, presenting
// controller) keep their children alive; a child's link to its parent is weak.
//
// Appearance calls come in pairs: viewWillAppear then viewDidAppear (after the transition when
// animated), viewWillDisappear then viewDidDisappear; a controller is never told twice in a row
// that it appears.
class ViewController : public Responder {
public:
    template <class T = ViewController, class... Args> static std::shared_ptr<T> make(Args&&... args) {
        auto controller = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<ViewController&>(*controller).didMake();
        return controller;
    }

    ViewController();
    ~ViewController() override;

    // The name shown in dumps and used to recognise screens ("BKMessageViewController").
    virtual std::string className() const { return "ViewController"; }

    // --- The view ------------------------------------------------------------------------------
    const std::shared_ptr<View>& view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<View> view);
    // Makes the root view: by default a plain view the size of the screen.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual void viewWillLayoutSubviews() {}

    // --- Title and bars ------------------------------------------------------------------------
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    NavigationItem& navigationItem();
    const std::shared_ptr<NavigationItem>& navigationItemRef();
    const std::vector<std::shared_ptr<BarButtonItem>>& toolbarItems() const { return toolbarItems_; }
    void setToolbarItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool on) { hidesBottomBarWhenPushed_ = on; }

    // --- Containment ---------------------------------------------------------------------------
    std::shared_ptr<ViewController> parentViewController() const { return parent_.lock(); }
    // The nearest navigation controller above this one (or this one's presenter's), or null.
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<Storyboard> storyboard() const { return storyboard_.lock(); }
    void setStoryboard(const std::shared_ptr<Storyboard>& storyboard) { storyboard_ = storyboard; }
    // The identifier the screen was made under in its storyboard ("" when made in code).
    const std::string& storyboardIdentifier() const { return storyboardIdentifier_; }
    void setStoryboardIdentifier(std::string identifier) { storyboardIdentifier_ = std::move(identifier); }

    // --- Modal presentation -------------------------------------------------------------------
    // Shows `controller` over this one (or over the window's root). The presenter keeps it alive
    // until it is dismissed. The completion runs when the presentation has finished (after the
    // transition when animated).
    void presentViewController(std::shared_ptr<ViewController> controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses the controller this one presents, or this one when it is presented, or else the
    // popover that shows this one.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<ViewController> presentingViewController() const { return presenting_.lock(); }
    ModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle_ = style; }
    ModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { transitionStyle_ = style; }
    bool definesPresentationContext() const { return definesPresentationContext_; }
    void setDefinesPresentationContext(bool on) { definesPresentationContext_ = on; }

    // --- Popover ---------------------------------------------------------------------------------
    // The popover showing this controller, or null; set by the popover while it shows it (weak).
    std::shared_ptr<PopoverController> containingPopover() const { return popover_.lock(); }
    void setContainingPopover(const std::shared_ptr<PopoverController>& popover) { popover_ = popover; }

    std::shared_ptr<Responder> nextResponder() const override;

    // --- For containers ------------------------------------------------------------------------
    void setParentViewController(const std::shared_ptr<ViewController>& parent) { parent_ = parent; }
    // Tells the controller (and the controller it presents) that it is about to appear or disappear,
    // and then that it did. Extra calls in the same direction are ignored.
    virtual void beginAppearanceTransition(bool appearing, bool animated);
    virtual void endAppearanceTransition();
    bool isVisible() const {
        return appearance_ == Appearance::Appeared || appearance_ == Appearance::Appearing;
    }

protected:
    virtual void didMake() {}

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    std::shared_ptr<View> view_;
    std::string title_;
    std::shared_ptr<NavigationItem> navigationItem_;
    std::vector<std::shared_ptr<BarButtonItem>> toolbarItems_;
    bool hidesBottomBarWhenPushed_ = false;
    std::weak_ptr<ViewController> parent_;
    std::weak_ptr<Storyboard> storyboard_;
    std::string storyboardIdentifier_;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    std::weak_ptr<PopoverController> popover_;
    ModalPresentationStyle presentationStyle_ = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle transitionStyle_ = ModalTransitionStyle::CoverVertical;
    bool definesPresentationContext_ = false;
    Appearance appearance_ = Appearance::Disappeared;
    bool appearanceAnimated_ = false;
};

} // namespace platform
