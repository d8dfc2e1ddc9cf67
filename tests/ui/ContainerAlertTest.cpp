/*
 * Exercises VXContainerAlertView through a driver that advances a simulated clock and taps views.
 * Each case builds an alert, shows it over the application's key window or a given parent, and
 * checks several things: the panel layout, the zoom-in and zoom-out animations, who hears a button
 * press and in what order, and how the keyboard, device turns and a root replacement move or
 * withdraw the panel. The fixture creates the key window before any alert exists and routes log
 * lines into `logged`, so a case can tell whether the alert's own answer ran. Button height and
 * spacer height are class-wide, so counting one alert's screen changes them for every alert.
 */
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Front.h"
#include "platform/view/Keyboard.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NewRoot.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/VXContainerAlertView.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace container_alert_test {
namespace {

using platform::Application;
using platform::Rect;
using platform::Size;
using platform::View;
using platform::Window;

using Alert = std::shared_ptr<VXContainerAlertView>;

// The buttons of the alert's panel, left to right.
std::vector<std::shared_ptr<platform::Button>> panelButtons(const VXContainerAlertView& alert) {
    // Only direct subviews of the panel that cast to Button are kept, so the separator and the
    // content view drop out; with no panel the list is simply empty.
    std::vector<std::shared_ptr<platform::Button>> buttons;
    if (!alert.dialogView())
        return buttons;
    // Subview order is the panel's own order, which puts the buttons left to right as the tag
    // checks expect.
    for (const auto& view : alert.dialogView()->subviews()) {
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view))
            buttons.push_back(button);
    }
    return buttons;
}

// Writes down what a delegate hears, in the order it hears it.
class RecordingDelegate : public VXContainerAlertViewDelegate {
public:
    // `events_` is a reference, so the caller's vector must outlive every call made into this
    // delegate.
    explicit RecordingDelegate(std::vector<std::string>& events) : events_(events) {}
    void containerDialogButtonTouchUpInsideClickedButtonAtIndex(VXContainerAlertView&,
                                                                std::int64_t index) override {
        // The "delegate" prefix lets one shared vector show whether this delegate or the callback
        // was told first.
        events_.push_back("delegate " + std::to_string(index));
    }

private:
    std::vector<std::string>& events_;
};

// A phone with the application's key window, where alerts without a parent go.
class ContainerAlertTest : public ::testing::Test {
protected:
    // The window must be key and visible before an alert is made, because an alert with no parent
    // is added to it on show.
    ContainerAlertTest() {
        appWindow = Window::create(Application::screenBounds());
        appWindow->makeKeyAndVisible();
        // Log lines are captured so a case can tell whether the alert's own answer ("Button
        // Clicked! …") ran.
        platform::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    // Clearing the sink stops later log lines from reaching a lambda that holds `this` after the
    // fixture is gone.
    ~ContainerAlertTest() override { platform::setLogSink({}); }

    // Shows an alert whose delegate (another object than the alert) and callback write down in `heard`
    // what they hear, and lets it come up.
    Alert showAlertHeardBy(std::vector<std::string>& heard) {
        // Kept in the fixture so the delegate lives for the whole case whatever hold the alert
        // itself keeps on it.
        listener = std::make_shared<RecordingDelegate>(heard);
        auto alert = View::make<VXContainerAlertView>();
        alert->setDelegate(listener);
        // Captures `heard` by reference, so the callback and the delegate append to the same
        // vector and their order is observable.
        alert->setOnButtonTouchUpInside([&heard](VXContainerAlertView&, std::int64_t index) {
            heard.push_back("callback " + std::to_string(index));
        });
        alert->show();
        // 0.2 s is the length of the show animation, so the panel is fully in place when the alert
        // is returned.
        driver.advance(0.2);
        return alert;
    }

    // Changes the profile before posting, so anything reacting to the notification reads the new
    // orientation.
    static void turnDevice(platform::DeviceOrientation orientation) {
        auto profile = platform::DeviceProfile::current();
        profile.orientation = orientation;
        platform::DeviceProfile::setCurrent(profile);
        platform::NotificationCenter::defaultCenter().postNotification(
            {platform::DeviceOrientationDidChangeNotification, nullptr, {}});
    }

    // `env` is declared before `driver` because the driver is built from it and members initialise
    // in declaration order.
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<Window> appWindow;
    std::vector<std::string> logged;
    std::shared_ptr<RecordingDelegate> listener;
};

// The panel height is content 150 + spacer 1 + button 50 = 201. It is centred on the 320×568
// screen: x = (320 − 300) / 2 = 10, y = (568 − 201) / 2 = 183.5.
TEST_F(ContainerAlertTest, ADefaultAlertHasOneCloseButtonUnderA300By150Content) {
    auto alert = View::make<VXContainerAlertView>();
    EXPECT_EQ(alert->frame(), Rect(0, 0, 320, 568));
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Close"});
    EXPECT_EQ(alert->delegate(), alert) << "the alert is its own delegate";
    alert->show();

    const auto& panel = alert->dialogView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->frame(), Rect(10, 183.5, 300, 201));
    EXPECT_EQ(VXContainerAlertView::buttonHeight(), 50);
    EXPECT_EQ(VXContainerAlertView::buttonSpacerHeight(), 1);
    EXPECT_EQ(alert->containerView()->frame(), Rect(0, 0, 300, 150));
    ASSERT_EQ(panel->subviews().size(), 3u);
    // The separator sits at y = 150, right under the content, and the button under it at 151.
    EXPECT_EQ(panel->subviews()[0]->frame(), Rect(0, 150, 300, 1)) << "the separator";
    const auto buttons = panelButtons(*alert);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->frame(), Rect(0, 151, 300, 50));
    EXPECT_EQ(buttons[0]->currentTitle(), "Close");
    EXPECT_EQ(alert->superview(), appWindow);
    EXPECT_EQ(platform::Front::shared().inFront(), alert) << "it stands in front as an alert";

    driver.advance(0.2);
    // With the alert as its own delegate, a tap runs its default answer, which logs the index and
    // then closes.
    driver.tap(buttons[0]);
    EXPECT_EQ(logged, std::vector<std::string>{"Button Clicked! 0, 0"});
    // At 0.19 s the close animation is still running, so the alert is still in place and still in
    // front.
    driver.advance(0.19);
    EXPECT_TRUE(alert->superview()) << "the panel zooms out for 0.2 s";
    EXPECT_EQ(platform::Front::shared().inFront(), alert);
    // After the full 0.2 s the alert is removed, its subviews are cleared and the front slot is
    // empty.
    driver.advance(0.01);
    EXPECT_FALSE(alert->superview());
    EXPECT_TRUE(alert->subviews().empty());
    EXPECT_FALSE(platform::Front::shared().inFront());
}

// The panel starts at half opacity and 1.3× scale over a clear backdrop, then animates in 0.2 s to
// full opacity, identity scale and a black backdrop at 0.4 alpha.
TEST_F(ContainerAlertTest, ShowZoomsThePanelInOverADarkeningBackdrop) {
    auto alert = View::make<VXContainerAlertView>();
    alert->show();
    const auto& panel = alert->dialogView();
    EXPECT_EQ(panel->presentationAlpha(), 0.5);
    EXPECT_EQ(panel->presentationTransform(), platform::AffineTransform::scale(1.3, 1.3));
    EXPECT_EQ(alert->presentationBackgroundColor()->alpha(), 0);
    driver.advance(0.2);
    EXPECT_EQ(panel->presentationAlpha(), 1);
    EXPECT_EQ(panel->presentationTransform(), platform::AffineTransform::identity());
    EXPECT_TRUE(
        alert->presentationBackgroundColor()->hasSameComponents(*platform::Color::rgba(0, 0, 0, 0.4)));
}

// With no titles both button sizes drop to 0, so the panel is just the 240×120 content centred:
// (320 − 240) / 2 = 40 and (568 − 120) / 2 = 224.
TEST_F(ContainerAlertTest, WithoutTitlesThePanelIsTheContentAlone) {
    auto alert = View::make<VXContainerAlertView>();
    alert->setButtonTitles({});
    alert->setSubView(View::make<View>(Rect(0, 0, 240, 120)));
    alert->show();
    EXPECT_EQ(alert->dialogView()->frame(), Rect(40, 224, 240, 120));
    EXPECT_EQ(VXContainerAlertView::buttonHeight(), 0);
    EXPECT_EQ(VXContainerAlertView::buttonSpacerHeight(), 0);
    EXPECT_TRUE(panelButtons(*alert).empty());
}

// Three titles split the 300-point width into 100-point buttons at x = 0, 100 and 200, and each
// button's tag is its index.
TEST_F(ContainerAlertTest, ThreeTitlesShareTheWidthWithTagsInOrder) {
    auto alert = View::make<VXContainerAlertView>();
    alert->setButtonTitles({"Yes", "No", "Later"});
    std::vector<std::int64_t> heard;
    alert->setOnButtonTouchUpInside(
        [&](VXContainerAlertView&, std::int64_t index) { heard.push_back(index); });
    alert->show();
    driver.advance(0.2);
    const auto buttons = panelButtons(*alert);
    ASSERT_EQ(buttons.size(), 3u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->frame(), Rect(100.0 * static_cast<double>(i), 151, 100, 50));
        EXPECT_EQ(buttons[i]->tag(), static_cast<std::int64_t>(i));
    }
    // Tapping the third button passes index 2 to the callback and logs "2, 0".
    driver.tap(buttons[2]);
    EXPECT_EQ(heard, std::vector<std::int64_t>{2});
    EXPECT_EQ(logged, std::vector<std::string>{"Button Clicked! 2, 0"});
}

// When the delegate is another object, it hears the tap before the callback, nothing is logged and
// the alert stays up; only `close()` takes it down.
TEST_F(ContainerAlertTest, AnotherDelegateHearsFirstAndTheAlertStaysUntilClosed) {
    std::vector<std::string> events;
    const auto alert = showAlertHeardBy(events);
    driver.tap(panelButtons(*alert)[0]);
    EXPECT_EQ(events, (std::vector<std::string>{"delegate 0", "callback 0"}));
    EXPECT_TRUE(logged.empty());
    driver.advance(1);
    EXPECT_TRUE(alert->superview()) << "only the alert's own answer closes it";

    alert->close();
    driver.advance(0.2);
    EXPECT_FALSE(alert->superview());
}

// A new root takes the alert away with the screens it was put up over, without a word to its delegate or
// callback; one shown over the new root stands in front of it.
TEST_F(ContainerAlertTest, ANewRootWithdrawsItUnanswered) {
    // A root controller is set first so that the alert is put up over an existing screen.
    appWindow->setRootViewController(platform::ViewController::make());
    std::vector<std::string> events;
    const auto alert = showAlertHeardBy(events);

    const auto lock = platform::ViewController::make();
    // Replacing the root removes the alert at once, with no animation and no report.
    platform::replaceRootViewController(*appWindow,
                                        platform::NavigationController::initWithRootViewController(lock));
    EXPECT_FALSE(alert->superview());
    EXPECT_EQ(platform::Front::shared().inFront(), lock);
    driver.advance(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(logged.empty());

    // A later alert shown over the new root takes the front slot from the lock screen.
    auto overTheLock = View::make<VXContainerAlertView>();
    overTheLock->show();
    EXPECT_EQ(platform::Front::shared().inFront(), overTheLock);
}

// Button sizes are statics that `countScreenSize()` rewrites, so the last alert counted decides
// the sizes every alert uses.
TEST_F(ContainerAlertTest, TheButtonSizesAreHeldOnceForEveryAlert) {
    auto withButtons = View::make<VXContainerAlertView>();
    withButtons->setSubView(View::make<View>(Rect(0, 0, 300, 150)));
    auto withoutButtons = View::make<VXContainerAlertView>();
    withoutButtons->setButtonTitles({});

    withButtons->countScreenSize();
    // 150 content + 1 spacer + 50 button = 201.
    EXPECT_EQ(withButtons->countDialogSize(), (Size{300, 201}));
    // Counting the other alert's screen changes the sizes for both.
    withoutButtons->countScreenSize();
    EXPECT_EQ(VXContainerAlertView::buttonHeight(), 0);
    // With the statics at 0, the same alert's dialog loses its button row: 150 instead of 201.
    EXPECT_EQ(withButtons->countDialogSize(), (Size{300, 150}));
    withButtons->countScreenSize();
    EXPECT_EQ(VXContainerAlertView::buttonHeight(), 50);
    EXPECT_EQ(VXContainerAlertView::buttonSpacerHeight(), 1);
}

// A text field inside the content brings up the keyboard, and the panel recentres in the space
// above it.
TEST_F(ContainerAlertTest, ThePanelMovesAboveTheKeyboardAndBack) {
    auto content = View::make<View>(Rect(0, 0, 300, 150));
    auto field = View::make<platform::TextField>(Rect(10, 10, 280, 30));
    content->addSubview(field);
    auto alert = View::make<VXContainerAlertView>();
    alert->setSubView(content);
    alert->show();
    driver.advance(0.2);

    driver.tap(field);
    ASSERT_TRUE(platform::Keyboard::shared().isShown());
    // (568 - 216 - 201) / 2 = 75.5 over 0.2 s.
    EXPECT_EQ(alert->dialogView()->frame(), Rect(10, 75.5, 300, 201));
    driver.advance(0.1);
    // Halfway through, the panel is still below its target, so its y is greater than 75.5.
    EXPECT_GT(alert->dialogView()->presentationFrame().origin.y, 75.5);
    driver.advance(0.1);
    EXPECT_EQ(alert->dialogView()->presentationFrame(), Rect(10, 75.5, 300, 201));

    // Dismissing the keyboard animates the panel back to its centred y of 183.5.
    field->resignFirstResponder();
    driver.advance(0.2);
    EXPECT_EQ(alert->dialogView()->presentationFrame(), Rect(10, 183.5, 300, 201));
}

// In landscape `countScreenSize()` swaps to 568×320 and the alert is rotated by π/2 with its
// bounds kept at that turned size.
TEST_F(ContainerAlertTest, InLandscapeTheScreenIsTurnedAndTheKeyboardWidthIsItsHeight) {
    turnDevice(platform::DeviceOrientation::LandscapeLeft);
    auto alert = View::make<VXContainerAlertView>();
    EXPECT_EQ(alert->countScreenSize(), (Size{568, 320}));
    alert->show();
    EXPECT_EQ(alert->transform(), platform::AffineTransform::rotation(std::numbers::pi / 2));
    EXPECT_EQ(alert->bounds().size, (Size{568, 320}));
    // The turned outline starts at the window's origin.
    EXPECT_NEAR(alert->center().x, 160, 1e-9);
    EXPECT_NEAR(alert->center().y, 284, 1e-9);
    // Within the turned bounds the panel is centred at ((568 − 300) / 2, (320 − 201) / 2) = (134,
    // 59.5).
    EXPECT_EQ(alert->dialogView()->frame(), Rect(134, 59.5, 300, 201));
    driver.advance(0.2);

    platform::Notification keyboard{platform::KeyboardWillShowNotification, nullptr, {}};
    // In landscape the keyboard's width (100) is taken as its height: (320 − 100 − 201) / 2 = 9.5.
    keyboard.userInfo[platform::KeyboardFrameBeginUserInfoKey] = Rect(320, 0, 100, 568);
    platform::NotificationCenter::defaultCenter().postNotification(keyboard);
    EXPECT_EQ(alert->dialogView()->frame(), Rect(134, 9.5, 300, 201));
}

// An upside-down turn gives the panel a π rotation at once in the model, while the presentation
// reaches it over 0.2 s.
TEST_F(ContainerAlertTest, TheTurnOfTheDeviceTurnsThePanelAgainstTheAlert) {
    auto alert = View::make<VXContainerAlertView>();
    alert->show();
    driver.advance(0.2);
    turnDevice(platform::DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(alert->dialogView()->transform(), platform::AffineTransform::rotation(std::numbers::pi));
    EXPECT_EQ(alert->dialogView()->presentationTransform(), platform::AffineTransform::identity())
        << "over 0.2 s";
    driver.advance(0.2);
    EXPECT_EQ(alert->dialogView()->presentationTransform(),
              platform::AffineTransform::rotation(std::numbers::pi));
}

// An alert made with a parent first takes the parent's frame. On show it is added to that parent
// and resized to the full screen at the origin.
TEST_F(ContainerAlertTest, InAParentViewItTakesTheScreenSizeOnShowAndNeverTurns) {
    auto parent = View::make<View>(Rect(5, 10, 200, 300));
    appWindow->addSubview(parent);
    auto alert = View::make<VXContainerAlertView>(parent);
    EXPECT_EQ(alert->frame(), Rect(5, 10, 200, 300));
    EXPECT_EQ(alert->parentView(), parent);
    alert->show();
    EXPECT_EQ(alert->superview(), parent);
    EXPECT_EQ(alert->frame(), Rect(0, 0, 320, 568));
    driver.advance(0.2);
    // With a parent view neither the panel nor the alert rotates when the device turns.
    turnDevice(platform::DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(alert->dialogView()->transform(), platform::AffineTransform::identity());
    EXPECT_EQ(alert->transform(), platform::AffineTransform::identity());
    // Closing removes the alert from its parent after the 0.2 s animation.
    alert->close();
    driver.advance(0.2);
    EXPECT_TRUE(parent->subviews().empty());
}

// Motion effects are off by default, so the panel gets none. After enabling them and showing
// again, it gets a horizontal effect on center.x and a vertical one on center.y.
TEST_F(ContainerAlertTest, MotionEffectsTiltThePanelTenPointsEachWay) {
    auto alert = View::make<VXContainerAlertView>();
    alert->show();
    EXPECT_TRUE(alert->dialogMotionEffects().empty());
    alert->close();
    driver.advance(0.2);

    alert->setUseMotionEffects(true);
    alert->show();
    const auto& effects = alert->dialogMotionEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].keyPath, "center.x");
    EXPECT_EQ(effects[0].type, VXInterpolatingMotionEffect::Axis::TiltAlongHorizontalAxis);
    EXPECT_EQ(effects[1].keyPath, "center.y");
    EXPECT_EQ(effects[1].type, VXInterpolatingMotionEffect::Axis::TiltAlongVerticalAxis);
    // Only the vertical range is checked here, at −10 to +10.
    EXPECT_EQ(effects[1].minimumRelativeValue, -10);
    EXPECT_EQ(effects[1].maximumRelativeValue, 10);
}

} // namespace
} // namespace container_alert_test
