/*
 * Keeps a stack of screens between a navigation bar and a toolbar. Every stack change (set, push
 * or pop) goes through transition, which swaps stack_, sets or clears parents, refreshes the bar's
 * items and the toolbar's items, swaps the top view inside content_ and sends appearance calls.
 * When animated, it defers the "end" calls with a timer. The bar and toolbar are made lazily, and
 * layoutBars sizes them once the view is loaded, with contentFrame giving the area between them.
 * Appearance calls made to this controller are passed on to the top screen only.
 */
#include "platform/view/NavigationController.h"

#include "platform/runloop/MainThread.h"
#include "platform/runloop/Timer.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/FrontChange.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/View.h"

#include <algorithm>

namespace platform {

// A null root leaves the stack empty.
std::shared_ptr<NavigationController>
NavigationController::initWithRootViewController(std::shared_ptr<ViewController> root) {
    auto nav = ViewController::make<NavigationController>();
    if (root)
        nav->setViewControllers({std::move(root)}, false);
    return nav;
}

// Content is added before the bars so they draw over it. layoutBars runs after setView because it
// does nothing until the view is loaded. The top view is added here without appearance calls.
void NavigationController::loadView() {
    const Size screen = DeviceProfile::current().screenSize;
    auto root = View::make(Rect(Point{}, screen));
    root->setBackgroundColor(Color::white());
    content_ = View::make(Rect(Point{}, screen));
    content_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    root->addSubview(content_);
    root->addSubview(navigationBarRef());
    root->addSubview(std::static_pointer_cast<View>(toolbar().shared_from_this()));
    setView(root);
    layoutBars();
    if (auto top = topViewController()) {
        top->view()->setFrame(contentFrame());
        content_->addSubview(top->view());
    }
}

// Made on first use and seeded with the current stack's items; later changes reach it through
// transition. The back handler holds this controller weakly, since the bar is owned by it, and a
// tap pops with animation.
const std::shared_ptr<NavigationBar>& NavigationController::navigationBarRef() {
    if (!bar_) {
        bar_ = View::make<NavigationBar>();
        std::weak_ptr<ViewController> weakSelf = std::static_pointer_cast<ViewController>(shared_from_this());
        bar_->setBackHandler([weakSelf] {
            if (auto self = std::static_pointer_cast<NavigationController>(weakSelf.lock()))
                self->popViewControllerAnimated(true);
        });
        std::vector<std::shared_ptr<NavigationItem>> items;
        for (auto& c : stack_)
            items.push_back(c->navigationItemRef());
        bar_->setItems(items);
    }
    return bar_;
}

NavigationBar& NavigationController::navigationBar() {
    return *navigationBarRef();
}

Toolbar& NavigationController::toolbar() {
    if (!toolbar_) {
        toolbar_ = View::make<Toolbar>();
        // A new toolbar takes the recorded hidden flag, which starts true.
        toolbar_->setHidden(toolbarHidden_);
    }
    return *toolbar_;
}

// The animated flag is ignored: only the layout changes.
void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    navigationBarHidden_ = hidden;
    layoutBars();
}

void NavigationController::setToolbarHidden(bool hidden, bool) {
    toolbarHidden_ = hidden;
    toolbar().setHidden(hidden);
    layoutBars();
}

// Before the view loads, the screen size is used. For a 320x480 view with the bar shown and the
// toolbar hidden, top = 20 + 44 = 64, giving (0, 64, 320, 416); with the toolbar shown the height
// is 372. The height never goes below 0.
Rect NavigationController::contentFrame() const {
    const Size screen = isViewLoaded() ? const_cast<NavigationController*>(this)->view()->bounds().size
                                       : DeviceProfile::current().screenSize;
    const double top = navigationBarHidden_ ? 0 : NavigationBar::kStatusBarHeight + NavigationBar::kHeight;
    const double bottom = toolbarHidden_ ? 0 : Toolbar::kHeight;
    return Rect(0, top, screen.width, std::max(0.0, screen.height - top - bottom));
}

// The bar spans the status bar plus 44, the toolbar is pinned to the bottom, content fills the
// view, and the top view takes contentFrame. The bar is laid out at once so its item views match
// its new frame.
void NavigationController::layoutBars() {
    if (!isViewLoaded())
        return;
    const Size size = view()->bounds().size;
    navigationBar().setFrame(
        Rect(0, 0, size.width, NavigationBar::kStatusBarHeight + NavigationBar::kHeight));
    navigationBar().setHidden(navigationBarHidden_);
    toolbar().setFrame(Rect(0, size.height - Toolbar::kHeight, size.width, Toolbar::kHeight));
    toolbar().setHidden(toolbarHidden_);
    if (content_)
        content_->setFrame(Rect(Point{}, size));
    if (auto top = topViewController(); top && top->isViewLoaded())
        top->view()->setFrame(contentFrame());
    navigationBar().setNeedsLayout();
    navigationBar().layoutIfNeeded();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    auto top = topViewController();
    if (!top)
        return nullptr;
    auto shown = top;
    while (shown->presentedViewController())
        shown = shown->presentedViewController();
    return shown;
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
    transition(std::move(controllers), animated);
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> controller, bool animated) {
    // A null controller or one already in the stack is ignored, so no screen is in the stack
    // twice.
    if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end())
        return;
    auto stack = stack_;
    stack.push_back(std::move(controller));
    transition(std::move(stack), animated);
}

std::shared_ptr<ViewController> NavigationController::popViewControllerAnimated(bool animated) {
    // The root is never popped: with fewer than two screens nothing changes and null is returned.
    if (stack_.size() < 2)
        return nullptr;
    auto popped = stack_.back();
    auto stack = stack_;
    stack.pop_back();
    transition(std::move(stack), animated);
    return popped;
}

std::vector<std::shared_ptr<ViewController>>
NavigationController::popToRootViewControllerAnimated(bool animated) {
    if (stack_.size() < 2)
        return {};
    // Returned bottom to top, without the root.
    std::vector<std::shared_ptr<ViewController>> popped(stack_.begin() + 1, stack_.end());
    transition({stack_.front()}, animated);
    return popped;
}

std::vector<std::shared_ptr<ViewController>>
NavigationController::popToViewController(const ViewController* controller, bool animated) {
    // Matched by address. If it is not found or is already on top, nothing is popped.
    auto it = std::find_if(stack_.begin(), stack_.end(), [&](auto& c) { return c.get() == controller; });
    if (it == stack_.end() || it + 1 == stack_.end())
        return {};
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack_.end());
    transition(std::vector<std::shared_ptr<ViewController>>(stack_.begin(), it + 1), animated);
    return popped;
}

void NavigationController::transition(std::vector<std::shared_ptr<ViewController>> newStack, bool animated) {
    assertMainThread("NavigationController");
    // Each screen in the new stack gets this controller as its parent before the old screens are
    // released.
    auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
    auto oldTop = topViewController();
    auto oldStack = std::move(stack_);
    stack_ = std::move(newStack);
    for (auto& c : stack_)
        c->setParentViewController(self);
    auto newTop = topViewController();
    // A screen leaving the stack still reaches this controller in its disappear messages (it hides
    // the toolbar it showed, for one); it lets go once they are over. The others leave at once.
    const bool topDisappears = oldTop && oldTop != newTop && isViewLoaded() && isVisible();
    std::shared_ptr<ViewController> leavingTop;
    // Only screens missing from the new stack lose their parent. The old top keeps its parent
    // until finish when it will get disappear calls.
    for (auto& c : oldStack) {
        if (std::find(stack_.begin(), stack_.end(), c) != stack_.end())
            continue;
        if (topDisappears && c == oldTop)
            leavingTop = c;
        else
            c->setParentViewController(nullptr);
    }
    // Without a bar nothing is refreshed here; navigationBarRef seeds the bar when it is made.
    if (bar_) {
        std::vector<std::shared_ptr<NavigationItem>> items;
        for (auto& c : stack_)
            items.push_back(c->navigationItemRef());
        bar_->setItems(items);
    }
    toolbarItemsChanged();
    frontMayHaveChanged();
    // Same top (only lower screens changed) or no view: no views move and no appearance calls are
    // sent. leavingTop is never set in these cases, because topDisappears needs a loaded view and
    // a changed top.
    if (oldTop == newTop || !isViewLoaded())
        return;

    // Appearance calls go out only while this controller is visible; off screen, the views still
    // swap.
    const bool onScreen = isVisible();
    if (newTop)
        newTop->view(); // the incoming screen loads before anyone is told of the change
    // The old top is told it begins disappearing before the new top begins appearing.
    if (onScreen && oldTop)
        oldTop->beginAppearanceTransition(false, animated);
    if (newTop) {
        newTop->view()->setFrame(contentFrame());
        content_->addSubview(newTop->view());
        if (onScreen)
            newTop->beginAppearanceTransition(true, animated);
    }
    // The old top's view leaves at once: the model shows the new stack immediately; the transition
    // is only the time before the "did" calls.
    if (oldTop && oldTop->isViewLoaded() && oldTop->view()->superview() == content_)
        oldTop->view()->removeFromSuperview();

    std::weak_ptr<NavigationController> weakSelf = self;
    // Captures self weakly, so a pending timer does not keep the controller alive, but holds both
    // tops strongly.
    const auto finish = [weakSelf, oldTop, newTop, onScreen, leavingTop] {
        if (onScreen) {
            if (oldTop)
                oldTop->endAppearanceTransition();
            if (newTop)
                newTop->endAppearanceTransition();
        }
        // Unless it came back meanwhile or went to another container.
        auto nav = weakSelf.lock();
        // Released only if its parent is still this controller and it has not come back into the
        // stack.
        if (leavingTop && nav && leavingTop->parentViewController() == nav &&
            std::find(nav->stack_.begin(), nav->stack_.end(), leavingTop) == nav->stack_.end())
            leavingTop->setParentViewController(nullptr);
    };
    if (animated) {
        // A count, so overlapping transitions keep isTransitioning true until the last timer
        // fires.
        ++transitioning_;
        // The transition keeps the popped screen alive until it has been told it disappeared.
        Timer::scheduled(seconds(kPushTransitionDuration), Timer::Repeats::No, [weakSelf, finish, oldTop] {
            (void)oldTop;
            if (auto nav = weakSelf.lock())
                --nav->transitioning_;
            finish();
        });
    } else {
        finish();
    }
}

// Does nothing while neither the toolbar nor the view exists; otherwise the toolbar is made if
// needed and shows the top's items, or none when the stack is empty.
void NavigationController::toolbarItemsChanged() {
    if (!toolbar_ && !isViewLoaded())
        return;
    auto top = topViewController();
    toolbar().setItems(top ? top->toolbarItems() : std::vector<std::shared_ptr<BarButtonItem>>{});
}

// The base call runs first, then only the top screen is told; screens below it get nothing.
void NavigationController::beginAppearanceTransition(bool appearing, bool animated) {
    ViewController::beginAppearanceTransition(appearing, animated);
    if (auto top = topViewController())
        top->beginAppearanceTransition(appearing, animated);
}

void NavigationController::endAppearanceTransition() {
    ViewController::endAppearanceTransition();
    if (auto top = topViewController())
        top->endAppearanceTransition();
}

} // namespace platform
