/*
 * Tests the view layer: navigation push and pop, back button, root flip, animation timing, tap
 * hit-testing, modal presentation, dismissing presentation chains, main-window choice and delayed
 * callbacks. The fixture owns a TestEnvironment whose run loop is advanced by hand, so timed
 * transitions finish only when a test advances time. Screens made through screen() append their
 * life-cycle messages to the fixture's log. Tests compare that log to exact sequences. The
 * destructor resets the shared Application so that windows from one test do not leak into the
 * next.
 */
#include "platform/view/Application.h"
#include "platform/view/Control.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/PresentedScreens.h"
#include "platform/view/View.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace view_base_test {
namespace {

using namespace platform;

// A screen that logs its life cycle into a shared log.
class LoggingScreen : public ViewController {
public:
    // The log is held by reference, so it must outlive the screen; screen() passes the fixture's
    // own log.
    LoggingScreen(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    // Returning the given name lets tests identify a screen by className(), as the root flip test
    // does.
    std::string className() const override { return name_; }
    void viewDidLoad() override { log_.push_back(name_ + ".didLoad"); }
    void viewWillAppear(bool) override { log_.push_back(name_ + ".willAppear"); }
    void viewDidAppear(bool) override { log_.push_back(name_ + ".didAppear"); }
    void viewWillDisappear(bool) override { log_.push_back(name_ + ".willDisappear"); }
    void viewDidDisappear(bool) override { log_.push_back(name_ + ".didDisappear"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class ViewBaseTest : public ::testing::Test {
protected:
    // Application state is shared across tests, so it is reset after each one. The Leaving test
    // also resets it between its iterations.
    ~ViewBaseTest() override { Application::resetShared(); }

    // Making the window key and visible puts the root's view on screen, which is what triggers its
    // appear messages.
    std::shared_ptr<Window> showWindow(std::shared_ptr<ViewController> root) {
        auto window = Window::create(Application::screenBounds());
        window->setRootViewController(std::move(root));
        window->makeKeyAndVisible();
        return window;
    }
    std::shared_ptr<LoggingScreen> screen(const std::string& name) {
        return ViewController::make<LoggingScreen>(name, log);
    }

    testing_support::TestEnvironment env;
    std::vector<std::string> log;
};

// Push sends didLoad and both will-messages at once. The did-messages wait for the transition to
// end: at 0.34 s the log still has three entries, and 0.01 s more completes it. Pop then takes
// 0.35 s as well.
TEST_F(ViewBaseTest, PushAndPopTellTheScreensInPairsAfterTheTransition) {
    auto nav = NavigationController::initWithRootViewController(screen("A"));
    auto window = showWindow(nav);
    // This drops the messages produced by showing the window, so only the push is compared.
    log.clear();

    auto b = screen("B");
    b->setTitle("Second");
    nav->pushViewController(b, true);
    EXPECT_EQ(log, (std::vector<std::string>{"B.didLoad", "A.willDisappear", "B.willAppear"}));
    env.runLoop().advance(seconds(0.34));
    EXPECT_EQ(log.size(), 3u) << "nothing more before the transition ends";
    env.runLoop().advance(seconds(0.01));
    EXPECT_EQ(log, (std::vector<std::string>{"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear",
                                             "B.didAppear"}));
    // The back item is titled after screen A, which was never given a title.
    EXPECT_EQ(nav->navigationBar().backItem()->title(), "");
    EXPECT_EQ(nav->navigationBar().topItem()->title(), "Second");

    log.clear();
    // After the reset, the navigation controller holds the only strong reference to B, so its
    // release after the pop can be observed through the weak pointer.
    std::weak_ptr<ViewController> weakB = b;
    b.reset();
    nav->popViewControllerAnimated(true);
    env.runLoop().advance(seconds(0.35));
    EXPECT_EQ(log,
              (std::vector<std::string>{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    EXPECT_TRUE(weakB.expired()) << "a popped screen is released after its transition";
}

// A screen taken off the stack, by any of the ways there are, still reaches its navigation
// controller in both of its disappear messages, and lets go of it once they are over.
TEST_F(ViewBaseTest, ALeavingScreenReachesItsNavigationControllerUntilItHasDisappeared) {
    // Records, in each disappear message, whether the screen can still reach its navigation
    // controller.
    class Leaving : public ViewController {
    public:
        std::string className() const override { return "Leaving"; }
        void viewWillDisappear(bool) override {
            seen.push_back(navigationController() ? "will: nav" : "will: none");
        }
        void viewDidDisappear(bool) override {
            seen.push_back(navigationController() ? "did: nav" : "did: none");
        }
        std::vector<std::string> seen;
    };
    const std::vector<std::pair<std::string, std::function<void(NavigationController&, bool)>>> ways = {
        {"pop", [](NavigationController& nav, bool animated) { nav.popViewControllerAnimated(animated); }},
        {"pop to root",
         [](NavigationController& nav, bool animated) { nav.popToRootViewControllerAnimated(animated); }},
        {"replace the stack",
         [](NavigationController& nav, bool animated) {
             // Keeps only the root, removing both middle and top at once.
             nav.setViewControllers({nav.viewControllers().front()}, animated);
         }},
    };
    for (const auto& [name, leave] : ways) {
        for (const bool animated : {true, false}) {
            SCOPED_TRACE(name + (animated ? ", animated" : ""));
            auto nav = NavigationController::initWithRootViewController(screen("A"));
            auto window = showWindow(nav);
            auto middle = ViewController::make<Leaving>();
            auto top = ViewController::make<Leaving>();
            // Unanimated pushes finish at once. The disappear messages that middle received when
            // top was pushed are cleared just below.
            nav->pushViewController(middle, false);
            nav->pushViewController(top, false);
            middle->seen.clear();

            leave(*nav, animated);
            // Advancing by the push duration also covers the unanimated runs, where nothing is
            // pending.
            env.runLoop().advance(seconds(kPushTransitionDuration));
            EXPECT_EQ(top->seen, (std::vector<std::string>{"will: nav", "did: nav"}));
            EXPECT_FALSE(top->navigationController());
            // With a plain pop, middle becomes the top again, receives appear messages and stays
            // on the stack, so these checks apply only to the other ways.
            if (name != "pop") {
                EXPECT_TRUE(middle->seen.empty()) << "a screen below the top does not appear or disappear";
                EXPECT_FALSE(middle->navigationController());
            }
            Application::resetShared();
        }
    }
}

// The back button is found by scanning the bar's subviews for a BarItemView marked as a back
// button. Tapping its centre in window coordinates pops B, leaving one screen.
TEST_F(ViewBaseTest, BackButtonIsTitledAfterTheScreenBelowAndPops) {
    auto a = screen("A");
    a->setTitle("Accounts");
    auto nav = NavigationController::initWithRootViewController(a);
    auto window = showWindow(nav);
    nav->pushViewController(screen("B"), false);

    std::shared_ptr<BarItemView> back;
    for (auto& v : nav->navigationBar().subviews()) {
        if (auto item = std::dynamic_pointer_cast<BarItemView>(v); item && item->isBackButton())
            back = item;
    }
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title(), "Accounts");
    const Rect f = back->frameInWindow();
    window->sendTap({f.midX(), f.midY()});
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

// The completion, and so the root swap, runs only when the full 0.8 s has passed. At 0.79 s the
// old root is still in place and the window reports a running transition.
TEST_F(ViewBaseTest, RootFlipCompletesOnlyAfterItsDuration) {
    auto window = showWindow(screen("Old"));
    auto next = screen("New");
    bool done = false;
    View::transitionWithView(window, 0.8, AnimationOptionTransitionFlipFromRight, {}, [&](bool) {
        window->setRootViewController(next);
        done = true;
    });
    env.runLoop().advance(seconds(0.79));
    EXPECT_FALSE(done);
    EXPECT_EQ(window->rootViewController()->className(), "Old");
    ASSERT_TRUE(window->runningTransition().has_value());
    env.runLoop().advance(seconds(0.01));
    EXPECT_TRUE(done);
    EXPECT_EQ(window->rootViewController()->className(), "New");
}

// The model frame changes inside the animation block at once, while the presentation frame
// interpolates. With a linear curve, half of 0.7 s gives y = 136 × 0.5 = 68. The clock here starts
// at zero, so the completion time reads exactly 0.7.
TEST_F(ViewBaseTest, AnimationSetsTheModelAtOnceAndCompletesExactlyAtItsEnd) {
    auto view = View::make(Rect(0, 0, 100, 100));
    std::optional<double> completedAt;
    View::animateWithDuration(
        0.7, 0, AnimationOptionCurveLinear, [&] { view->setFrame(Rect(0, 136, 100, 100)); },
        [&](bool finished) {
            EXPECT_TRUE(finished);
            completedAt = std::chrono::duration<double>(env.clock().now().time_since_epoch()).count();
        });
    EXPECT_EQ(view->frame(), Rect(0, 136, 100, 100));
    EXPECT_EQ(view->presentationFrame(), Rect(0, 0, 100, 100));
    env.runLoop().advance(seconds(0.35));
    EXPECT_DOUBLE_EQ(view->presentationFrame().origin.y, 68);
    EXPECT_FALSE(completedAt);
    env.runLoop().advance(seconds(0.35));
    ASSERT_TRUE(completedAt);
    EXPECT_DOUBLE_EQ(*completedAt, 0.7);
    EXPECT_EQ(view->presentationFrame(), view->frame());
}

// Point (50, 120) lies inside the button's frame, x 10–110 and y 100–140. A full-window overlay
// added on top takes the tap instead. sendTap returns the view that received it.
TEST_F(ViewBaseTest, ATapLandsOnAFullScreenOverlayInsteadOfTheButtonBelow) {
    auto root = screen("Root");
    auto window = showWindow(root);
    auto button = View::make<Control>(Rect(10, 100, 100, 40));
    int presses = 0;
    button->addTarget([&](Control&) { ++presses; }, ControlEventTouchUpInside);
    root->view()->addSubview(button);

    window->sendTap({50, 120});
    EXPECT_EQ(presses, 1);

    auto overlay = View::make(window->bounds());
    int overlayTaps = 0;
    overlay->addGestureRecognizer(TapGestureRecognizer::create([&](GestureRecognizer&) { ++overlayTaps; }));
    window->addSubview(overlay);
    EXPECT_EQ(window->sendTap({50, 120}), overlay);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(overlayTaps, 1);

    // Hidden views are skipped in hit-testing, so the tap reaches the button again.
    overlay->setHidden(true);
    window->sendTap({50, 120});
    EXPECT_EQ(presses, 2) << "a hidden overlay takes no taps";
}

// After the test drops its reference, the presenter keeps the presented screen alive. The
// presented screen's willAppear precedes the presenter's willDisappear. After dismissal and its
// transition, the screen is released.
TEST_F(ViewBaseTest, ModalPresentationKeepsThePresentedScreenUntilDismissed) {
    auto nav = NavigationController::initWithRootViewController(screen("Menu"));
    auto window = showWindow(nav);
    log.clear();
    auto help = screen("Help");
    std::weak_ptr<ViewController> weakHelp = help;
    nav->topViewController()->presentViewController(help, true);
    help.reset();
    env.runLoop().advance(seconds(0.3));
    EXPECT_FALSE(weakHelp.expired());
    EXPECT_EQ(log, (std::vector<std::string>{"Help.didLoad", "Help.willAppear", "Menu.willDisappear",
                                             "Help.didAppear", "Menu.didDisappear"}));
    log.clear();
    weakHelp.lock()->dismissViewControllerAnimated(true);
    env.runLoop().advance(seconds(0.3));
    EXPECT_EQ(log, (std::vector<std::string>{"Help.willDisappear", "Menu.willAppear", "Help.didDisappear",
                                             "Menu.didAppear"}));
    EXPECT_TRUE(weakHelp.expired());
}

// Before a root is replaced: what the stack's top presents, what that presents in turn, and what the
// navigation controller itself presents over its context all leave the window at once.
TEST_F(ViewBaseTest, DismissingEverythingPresentedTakesDownTheWholeChainAtOnce) {
    // Builds a three-part chain. The stack's top (Menu) presents a navigation controller holding
    // List, and List presents Picker. The outer navigation controller itself presents Help over
    // its current context.
    auto menu = screen("Menu");
    auto nav = NavigationController::initWithRootViewController(screen("Root"));
    auto window = showWindow(nav);
    nav->pushViewController(menu, false);
    auto list = screen("List");
    menu->presentViewController(NavigationController::initWithRootViewController(list), false);
    // Lets the first presentation settle before the next is made on top of it.
    env.runLoop().runUntilIdle();
    auto picker = screen("Picker");
    list->presentViewController(picker, false);
    auto help = screen("Help");
    help->setModalPresentationStyle(ModalPresentationStyle::CurrentContext);
    nav->presentViewController(help, false);
    env.runLoop().runUntilIdle();
    const std::vector<std::shared_ptr<ViewController>> presented = {list, picker, help};
    for (const auto& p : presented)
        ASSERT_EQ(p->view()->window(), window) << p->className();
    log.clear();

    // Views leave the window synchronously, while the did-disappear messages are delivered only
    // once the run loop runs.
    dismissEverythingPresentedFrom(nav);
    for (const auto& p : presented)
        EXPECT_FALSE(p->view()->window()) << p->className() << " left the window at once";
    EXPECT_FALSE(nav->presentedViewController());
    EXPECT_FALSE(menu->presentedViewController());
    EXPECT_FALSE(list->presentedViewController());
    // Only the root's view remains in the window.
    EXPECT_EQ(window->subviews().size(), 1u) << "only the root's view";

    env.runLoop().runUntilIdle();
    for (const auto& p : presented)
        EXPECT_FALSE(p->isVisible()) << p->className();
    for (const char* name : {"List", "Picker", "Help"})
        EXPECT_NE(std::find(log.begin(), log.end(), std::string(name) + ".didDisappear"), log.end()) << name;

    log.clear();
    // With nothing presented, and with a null controller, the call is a no-op that logs nothing.
    dismissEverythingPresentedFrom(nav);
    dismissEverythingPresentedFrom(nullptr);
    env.runLoop().runUntilIdle();
    EXPECT_TRUE(log.empty()) << "nothing presented, nothing told";
}

// The main window is the frontmost visible window of the normal level. An alert-level window can
// be key without becoming main. The most recently shown normal window wins, and hiding it hands
// main back to the one below.
TEST_F(ViewBaseTest, TheMainWindowIsTheFrontWindowOfTheNormalLevelNeverAnAlertsWindow) {
    EXPECT_FALSE(Application::shared().mainWindow());
    auto main = showWindow(screen("Main"));
    auto alert = Window::create(Application::screenBounds());
    alert->setWindowLevel(Window::LevelAlert);
    alert->makeKeyAndVisible();
    EXPECT_EQ(Application::shared().keyWindow(), alert);
    EXPECT_EQ(Application::shared().mainWindow(), main);

    auto second = showWindow(screen("Second"));
    EXPECT_EQ(Application::shared().mainWindow(), second);
    second->setHidden(true);
    EXPECT_EQ(Application::shared().mainWindow(), main) << "a hidden window is no main window";
}

// The delayed block captures only a weak pointer, so it does not keep the screen alive. When it
// fires after 1 s, lock() fails and the block does nothing.
TEST_F(ViewBaseTest, ALateCallbackToAScreenThatIsGoneReachesNothing) {
    auto window = showWindow(screen("Root"));
    std::weak_ptr<ViewController> weak;
    {
        auto gone = screen("Gone");
        weak = gone;
        std::weak_ptr<ViewController> captured = gone;
        performAfterDelay(seconds(1), [captured] {
            if (auto s = captured.lock())
                s->setTitle("late");
        });
    }
    env.runLoop().advance(seconds(2));
    EXPECT_TRUE(weak.expired());
}

} // namespace
} // namespace view_base_test
