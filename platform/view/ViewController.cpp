/*
 * Implements the controller's lazily built root view, its navigation item, its place in the
 * responder chain, the appearance state machine, and modal presentation and dismissal. view()
 * builds the root on first use through loadView and then runs viewDidLoad. Presenting and
 * dismissing call beginAppearanceTransition on both controllers at once and defer the matching
 * endAppearanceTransition calls to afterTransition, which waits out the modal duration on a timer
 * or posts to the next run-loop turn. presented_ holds the presented controller strongly while
 * presenting_ points back weakly, and dismissal clears both links together before the deferred
 * step runs.
 */
#include "platform/view/ViewController.h"

#include "platform/foundation/Log.h"
#include "platform/runloop/MainThread.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Application.h"
#include "platform/view/FrontChange.h"
#include "platform/view/NavigationController.h"
#include "platform/view/PopoverController.h"
#include "platform/view/View.h"
#include "platform/view/Window.h"

namespace platform {

ViewController::ViewController() = default;
ViewController::~ViewController() = default;

const std::shared_ptr<View>& ViewController::view() {
    if (!view_) {
        assertMainThread("ViewController");
        loadView();
        // An overriding loadView that leaves view_ null gets a plain screen-sized view here,
        // without the white background the default loadView sets, so view() does not return null
        // after this block.
        if (!view_)
            view_ = View::make(Rect(Point{}, DeviceProfile::current().screenSize));
        // shared_from_this needs the controller to be owned by a shared pointer already, as make()
        // ensures, so view() must not be called from a constructor.
        view_->setViewController(std::static_pointer_cast<ViewController>(shared_from_this()));
        // viewDidLoad runs after the back link is set, so it can reach the controller through its
        // view; it runs again only if setView(nullptr) empties view_ and view() is called later.
        viewDidLoad();
    }
    return view_;
}

// Replacing the root this way never runs loadView or viewDidLoad; passing null makes the next
// view() call load a fresh root.
void ViewController::setView(std::shared_ptr<View> view) {
    view_ = std::move(view);
    if (view_)
        view_->setViewController(std::static_pointer_cast<ViewController>(shared_from_this()));
}

void ViewController::loadView() {
    auto root = View::make(Rect(Point{}, DeviceProfile::current().screenSize));
    root->setBackgroundColor(Color::white());
    view_ = std::move(root);
}

void ViewController::setTitle(std::string title) {
    // title_ is copied, not moved, so the controller and its navigation item each keep the text.
    title_ = title;
    navigationItem().setTitle(std::move(title));
}

NavigationItem& ViewController::navigationItem() {
    return *navigationItemRef();
}

// The item is made on first request and takes the title current at that moment; later titles reach
// it through setTitle.
const std::shared_ptr<NavigationItem>& ViewController::navigationItemRef() {
    if (!navigationItem_) {
        navigationItem_ = std::make_shared<NavigationItem>();
        navigationItem_->setTitle(title_);
    }
    return navigationItem_;
}

// The animated flag is ignored, and only a navigation controller whose top is this controller is
// told to refresh its toolbar.
void ViewController::setToolbarItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    toolbarItems_ = std::move(items);
    if (auto nav = navigationController(); nav && nav->topViewController().get() == this)
        nav->toolbarItemsChanged();
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    // Walks parent_ links upward and returns the first ancestor that is a NavigationController;
    // the presenter chain is not followed.
    for (auto parent = parent_.lock(); parent; parent = parent->parent_.lock()) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(parent))
            return nav;
    }
    return nullptr;
}

// The chain goes to the root view's superview first, then the parent controller, then the
// presenter, and yields null when none is set.
std::shared_ptr<Responder> ViewController::nextResponder() const {
    if (view_) {
        if (auto super = view_->superview())
            return super;
    }
    if (auto parent = parent_.lock())
        return parent;
    return presenting_.lock();
}

// States run Disappeared, Appearing, Appeared, Disappearing; a repeated begin in the same
// direction returns before any hook is called. Appearing loads the view first so viewWillAppear
// can use it, while disappearing never loads one.
void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    if (appearing) {
        if (appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared)
            return;
        view();
        appearance_ = Appearance::Appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearance_ == Appearance::Disappearing || appearance_ == Appearance::Disappeared)
            return;
        appearance_ = Appearance::Disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
}

// An end with no pending begin does nothing; an appearing view gets a pending layout before
// viewDidAppear.
void ViewController::endAppearanceTransition() {
    if (appearance_ == Appearance::Appearing) {
        appearance_ = Appearance::Appeared;
        if (view_)
            view_->layoutIfNeeded();
        viewDidAppear(appearanceAnimated_);
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        viewDidDisappear(appearanceAnimated_);
    }
}

namespace {

// Where a presented controller's view goes: the window of the presenter, or the key window.
std::shared_ptr<Window> hostWindow(ViewController& presenter) {
    // Checking isViewLoaded first keeps the window lookup from forcing the presenter's view to
    // load.
    if (presenter.isViewLoaded()) {
        if (auto w = presenter.view()->window())
            return w;
    }
    return Application::shared().keyWindow();
}

// Runs `step` after the transition (or on the next turn of the run loop when not animated).
void afterTransition(bool animated, double duration, std::function<void()> step) {
    // Even without animation the step is posted rather than run, so completions never run inside
    // the presenting or dismissing call itself.
    if (animated)
        Timer::scheduled(seconds(duration), Timer::Repeats::No, std::move(step));
    else
        RunLoop::main().post(std::move(step));
}

} // namespace

void ViewController::presentViewController(std::shared_ptr<ViewController> controller, bool animated,
                                           std::function<void()> completion) {
    assertMainThread("ViewController::presentViewController");
    if (!controller)
        return;
    // Only one presentation at a time: a second request is logged and dropped, and its completion
    // never runs.
    if (presented_) {
        log("presentViewController: " + className() + " is already presenting " + presented_->className());
        return;
    }
    auto self = std::static_pointer_cast<ViewController>(shared_from_this());
    auto window = hostWindow(*this);
    presented_ = controller;
    controller->presenting_ = self;

    // For FullScreen, overContext is false and coversPresenter is true; CurrentContext sets both
    // true; OverCurrentContext sets only overContext; OverFullScreen sets neither, so the
    // presenter is not told it disappears.
    const auto style = controller->modalPresentationStyle();
    const bool overContext = style == ModalPresentationStyle::CurrentContext ||
                             style == ModalPresentationStyle::OverCurrentContext;
    const bool coversPresenter = style != ModalPresentationStyle::OverCurrentContext &&
                                 style != ModalPresentationStyle::OverFullScreen;

    auto presentedView = controller->view();
    frontMayHaveChanged();
    // Without a host window the presented view is sized but added nowhere, yet the appearance
    // calls still happen.
    Rect target = window ? window->bounds() : Rect(Point{}, DeviceProfile::current().screenSize);
    if (overContext && isViewLoaded())
        target = view()->frameInWindow();
    controller->beginAppearanceTransition(true, animated);
    if (coversPresenter)
        beginAppearanceTransition(false, animated);
    if (window) {
        window->addSubview(presentedView);
        // For a target of (0 0 320 480), the view is first placed at (0 480 320 480), one height
        // below, without animation, then animated up to the target.
        if (animated && controller->modalTransitionStyle() == ModalTransitionStyle::CoverVertical) {
            View::performWithoutAnimation(
                [&] { presentedView->setFrame(target.offsetBy(0, target.height())); });
            View::animateWithDuration(kModalTransitionDuration, [&] { presentedView->setFrame(target); });
        } else {
            presentedView->setFrame(target);
        }
    }
    // Weak captures let the deferred step skip a controller that was freed during the transition
    // instead of keeping it alive.
    std::weak_ptr<ViewController> weakSelf = self;
    std::weak_ptr<ViewController> weakPresented = controller;
    afterTransition(animated, kModalTransitionDuration,
                    [weakSelf, weakPresented, coversPresenter, completion] {
                        if (auto presented = weakPresented.lock())
                            presented->endAppearanceTransition();
                        if (auto presenter = weakSelf.lock(); presenter && coversPresenter)
                            presenter->endAppearanceTransition();
                        if (completion)
                            completion();
                    });
}

void ViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    assertMainThread("ViewController::dismissViewControllerAnimated");
    // A controller that presents nothing forwards to its presenter, which dismisses it, else to
    // its popover; with neither, nothing happens and the completion is dropped.
    if (!presented_) {
        if (auto presenter = presenting_.lock())
            presenter->dismissViewControllerAnimated(animated, std::move(completion));
        else if (auto popover = popover_.lock())
            popover->dismissPopoverAnimated(animated, std::move(completion));
        return;
    }
    auto self = std::static_pointer_cast<ViewController>(shared_from_this());
    // This local copy keeps the presented controller alive after presented_ is reset below.
    auto presented = presented_;
    // A controller that presents another dismisses that one too.
    if (presented->presented_)
        presented->dismissViewControllerAnimated(false);
    const auto style = presented->modalPresentationStyle();
    const bool coversPresenter = style != ModalPresentationStyle::OverCurrentContext &&
                                 style != ModalPresentationStyle::OverFullScreen;
    presented->beginAppearanceTransition(false, animated);
    if (coversPresenter)
        beginAppearanceTransition(true, animated);
    // Clearing both links now lets presentedViewController() read null and a new presentation
    // start during the transition.
    presented_.reset();
    presented->presenting_.reset();
    frontMayHaveChanged();
    // The transition keeps the dismissed controller alive until its view has left.
    afterTransition(animated, kModalTransitionDuration, [self, presented, coversPresenter, completion] {
        if (presented->isViewLoaded())
            presented->view()->removeFromSuperview();
        presented->endAppearanceTransition();
        if (coversPresenter)
            self->endAppearanceTransition();
        if (completion)
            completion();
    });
}

} // namespace platform
