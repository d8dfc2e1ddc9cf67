// What stands in front of her and since when, through every change of the screens, popovers, alerts and
// the application's state; the screen on top that the driver and the headless tour see; and a new root
// that takes what stood over the old screens away.
#include "platform/view/Front.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/AlertView.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NewRoot.h"
#include "platform/view/PopoverController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace front_test {
namespace {

// A screen that says who it is, and may close its own alert as it leaves.
class NamedScreen : public platform::ViewController {
public:
    explicit NamedScreen(std::string name) : name_(std::move(name)) {}
    std::string className() const override { return name_; }
    void viewDidDisappear(bool) override {
        if (const auto alert = ownAlert.lock())
            alert->dismissWithClickedButtonIndex(0, false);
    }
    void viewDidAppear(bool) override {
        if (onAppear)
            onAppear();
    }
    std::weak_ptr<platform::AlertView> ownAlert;
    std::function<void()> onAppear;

private:
    std::string name_;
};

class FrontTest : public ::testing::Test {
protected:
    FrontTest() {
        platform::Application::shared().launch(nullptr);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        env.runLoop().runUntilIdle();
    }
    ~FrontTest() override { platform::AlertQueue::resetShared(); }

    static std::shared_ptr<NamedScreen> screen(const std::string& name) {
        return platform::ViewController::make<NamedScreen>(name);
    }
    // An alert whose completion writes down the button it was dismissed with.
    std::shared_ptr<platform::AlertView> alert(const std::string& title) {
        auto shown = platform::AlertView::create(title, "", nullptr, "OK");
        shown->setCompletion(
            [this, title](int button) { answers.push_back(title + " " + std::to_string(button)); });
        return shown;
    }
    void advance(double seconds) { env.runLoop().advance(platform::seconds(seconds)); }
    static platform::Front& front() { return platform::Front::shared(); }
    // The second screen pushed, a screen presented over it and a popover over that, at once.
    void coverAll() {
        navigation->pushViewController(second, false);
        second->presentViewController(presented, false);
        popover->presentPopoverFromRect(platform::Rect(10, 10, 1, 1), presented->view(), 0, false);
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<NamedScreen> first = screen("First");
    std::shared_ptr<platform::NavigationController> navigation =
        platform::NavigationController::initWithRootViewController(first);
    std::shared_ptr<platform::Window> window =
        platform::Window::create(platform::Application::screenBounds());
    std::shared_ptr<NamedScreen> second = screen("Second");
    std::shared_ptr<NamedScreen> presented = screen("Presented");
    std::shared_ptr<NamedScreen> inPopover = screen("InPopover");
    std::shared_ptr<platform::PopoverController> popover = platform::PopoverController::create(inPopover);
    std::vector<std::string> answers;
};

// Each step changes what is in front, or only what waits behind it; a second passes between steps, so a
// moment that starts again is later than the one before, and one that goes on is the same.
TEST_F(FrontTest, EveryChangeOfWhatIsInFrontStartsItsMomentAgain) {
    const auto overPresented = screen("OverPresented");
    const auto shown = alert("Shown");
    const auto waiting = alert("Waiting");
    struct Step {
        const char* name;
        std::function<void()> change;
        std::shared_ptr<platform::Responder> inFront;
        bool anew;
    };
    const std::vector<Step> steps = {
        {"a push", [&] { navigation->pushViewController(second, true); }, second, true},
        {"a presentation", [&] { second->presentViewController(presented, true); }, presented, true},
        {"a presentation over it", [&] { presented->presentViewController(overPresented, false); },
         overPresented, true},
        {"its dismissal", [&] { overPresented->dismissViewControllerAnimated(true); }, presented, true},
        {"the first dismissal", [&] { presented->dismissViewControllerAnimated(false); }, second, true},
        {"a popover",
         [&] { popover->presentPopoverFromRect(platform::Rect(10, 10, 1, 1), second->view(), 0, true); },
         inPopover, true},
        {"the popover taken down", [&] { popover->dismissPopoverAnimated(true); }, second, true},
        {"an alert", [&] { shown->show(); }, shown, true},
        {"an alert queued behind it", [&] { waiting->show(); }, shown, false},
        {"a pop behind the alert", [&] { navigation->popViewControllerAnimated(true); }, shown, false},
        {"the background", [] { platform::Application::shared().enterBackground(); }, nullptr, true},
        {"the foreground", [] { platform::Application::shared().enterForeground(); }, shown, true},
        {"the alert dismissed", [&] { shown->dismissWithClickedButtonIndex(0, true); }, waiting, true},
        {"the last alert dismissed", [&] { waiting->dismissWithClickedButtonIndex(0, false); }, first, true},
        {"the navigation presents", [&] { navigation->presentViewController(presented, true); }, presented,
         true},
        {"and dismisses", [&] { navigation->dismissViewControllerAnimated(true); }, first, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const auto before = front().since();
        advance(1);
        step.change();
        advance(platform::kAlertTransitionDuration);
        EXPECT_EQ(front().inFront(), step.inFront);
        if (step.anew)
            EXPECT_GT(front().since(), before);
        else
            EXPECT_EQ(front().since(), before);
        advance(1);
    }
}

// The driver and the headless tour's wait-for-screen see as the screen on top the one the front has in
// front once the alerts are set aside: help that the navigation presents over its screen (as the bar's
// help button does), the top of a presented navigation, a popover's content, and, under an alert or one
// drawn in place, the screen behind it.
TEST_F(FrontTest, TheScreenOnTopIsTheOneTheFrontHasInFront) {
    const auto help = screen("Help");
    const auto pushed = screen("PushedInPresented");
    const auto shown = alert("Shown");
    const auto drawn = platform::View::make<platform::View>(platform::Rect(0, 0, 100, 100));
    auto& alerts = platform::AlertQueue::shared();
    struct Case {
        const char* name;
        std::function<void()> cover;
        std::function<void()> uncover;
        std::shared_ptr<platform::ViewController> onTop;
        std::shared_ptr<platform::Responder> inFront;
    };
    const std::vector<Case> cases = {
        {"help over the navigation's screen",
         [&] {
             navigation->setModalPresentationStyle(platform::ModalPresentationStyle::CurrentContext);
             navigation->presentViewController(help, true);
         },
         [&] { navigation->dismissViewControllerAnimated(false); }, help, help},
        {"a presented navigation",
         [&] {
             first->presentViewController(
                 platform::NavigationController::initWithRootViewController(presented), true);
             presented->navigationController()->pushViewController(pushed, true);
         },
         [&] { first->dismissViewControllerAnimated(false); }, pushed, pushed},
        {"a popover",
         [&] { popover->presentPopoverFromRect(platform::Rect(10, 10, 1, 1), first->view(), 0, true); },
         [&] { popover->dismissPopoverAnimated(false); }, inPopover, inPopover},
        {"an alert", [&] { shown->show(); }, [&] { shown->dismissWithClickedButtonIndex(0, false); }, first,
         shown},
        {"an alert drawn in place",
         [&] {
             window->addSubview(drawn);
             alerts.alertShownInPlace(drawn);
         },
         [&] {
             drawn->removeFromSuperview();
             alerts.alertInPlaceClosed(*drawn);
         },
         first, drawn},
    };
    const auto name = [](const std::shared_ptr<platform::ViewController>& screen) {
        return screen ? screen->className() : std::string("nothing");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.cover();
        advance(1);
        EXPECT_EQ(front().inFront(), c.inFront);
        EXPECT_EQ(name(platform::visibleScreen()), c.onTop->className())
            << "the screen search's, which the tour asks";
        EXPECT_EQ(driver.visibleScreen(), c.onTop);
        c.uncover();
        advance(1);
        EXPECT_EQ(driver.visibleScreen(), first);
        EXPECT_EQ(front().inFront(), first);
    }
}

// The screens it holds are the window's, covered or not; a screen popped, dismissed or taken down with
// its popover is no longer one of them.
TEST_F(FrontTest, ItHoldsTheWindowsScreensCoveredOrNot) {
    coverAll();
    EXPECT_EQ(front().inFront(), inPopover);
    EXPECT_EQ(front().root(), navigation);
    for (const auto& held : {first, second, presented, inPopover})
        EXPECT_TRUE(front().holds(*held)) << held->className();
    popover->dismissPopoverAnimated(false);
    presented->dismissViewControllerAnimated(false);
    navigation->popViewControllerAnimated(false);
    env.runLoop().runUntilIdle();
    for (const auto& gone : {second, presented, inPopover})
        EXPECT_FALSE(front().holds(*gone)) << gone->className();
    EXPECT_TRUE(front().holds(*first));
}

// A new root takes away what stood over the old screens: what they present, the popover, and the alerts
// put up over them (panels and one drawn in place), unanswered, on screen or waiting. An alert the leaving
// screen closes itself is closed as it chose; an alert about the device stays; the new root's own alert
// shows.
TEST_F(FrontTest, ANewRootTakesAwayWhatStoodOverTheOldScreens) {
    // Over the screen, which stays there under it, to close its own alert as it leaves.
    presented->setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
    coverAll();
    alert("On screen")->show();
    const auto own = alert("Its own");
    second->ownAlert = own;
    own->show();
    alert("Waiting")->show();
    const auto device = alert("The device's");
    device->setStaysOverANewRoot(true);
    device->show();

    const auto drawn = platform::View::make<platform::View>(platform::Rect(0, 0, 100, 100));
    window->addSubview(drawn);
    platform::AlertQueue::shared().alertShownInPlace(drawn);

    const auto lock = screen("Lock");
    lock->onAppear = [this] { alert("The lock's")->show(); };
    platform::replaceRootViewController(*window,
                                        platform::NavigationController::initWithRootViewController(lock));

    EXPECT_FALSE(second->presentedViewController());
    EXPECT_FALSE(presented->view()->window());
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_FALSE(inPopover->view()->window());
    EXPECT_FALSE(drawn->window()) << "the alert drawn in place was withdrawn";
    EXPECT_EQ(answers, std::vector<std::string>{"Its own 0"}) << "the withdrawn alerts heard nothing";
    ASSERT_TRUE(platform::AlertQueue::shared().visibleAlert());
    EXPECT_EQ(platform::AlertQueue::shared().visibleAlert()->title, "The device's");
    ASSERT_EQ(platform::AlertQueue::shared().pending().size(), 1u);
    EXPECT_EQ(platform::AlertQueue::shared().pending()[0].title, "The lock's");
    EXPECT_EQ(front().inFront(), device);
    EXPECT_EQ(window->subviews().size(), 1u) << "only the new root's view is in the window";

    device->dismissWithClickedButtonIndex(0, false);
    ASSERT_TRUE(platform::AlertQueue::shared().visibleAlert());
    EXPECT_EQ(platform::AlertQueue::shared().visibleAlert()->title, "The lock's");
}

} // namespace
} // namespace front_test
