/*
 * Tests for VXStyledAlertView, all run on a simulated clock. Each test builds an alert, shows it,
 * advances the test run loop until its animations and focus settle, checks frames, windows,
 * handler indices, animation steps, colours, drawn images or the box-blur helpers, then hides it
 * and advances again so its window is gone before the fixture is torn down. The fixture puts up a
 * white key window for the application, and tests compare the key window against it once an alert
 * has left. The parameterised suites reuse the fixture with a phone or tablet device profile,
 * passed in through the environment's options.
 */
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Application.h"
#include "platform/view/Front.h"
#include "platform/view/ImageView.h"
#include "platform/view/Keyboard.h"
#include "platform/view/NewRoot.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/VXStyledAlertView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace styled_alert_test {
namespace {

using platform::AnimationCurve;
using platform::Application;
using platform::Color;
using platform::Rect;
using platform::View;
using platform::Window;

using Alert = std::shared_ptr<VXStyledAlertView>;

// A phone (or tablet) with the application's key window behind the alerts.
class StyledAlertTest : public ::testing::Test {
protected:
    // The environment is built from the given options, so a parameterised subclass can choose the
    // device profile before any window exists.
    explicit StyledAlertTest(testing_support::TestEnvironment::Options options = {}) : env(options) {
        // The application's window fills the screen and is made key, so an alert has a key window
        // to hand the keyboard back to, and the blurred background has something to cover.
        appWindow = Window::create(Application::screenBounds());
        appWindow->setBackgroundColor(Color::white());
        appWindow->makeKeyAndVisible();
    }

    // Shows the alert and lets every animation and the focus settle.
    void showAndSettle(const Alert& alert) {
        // One simulated second is longer than any step sequence in the animation table (the
        // longest, a horizontal flip on show, is 0.24 + 0.13 + 0.1 + 0.1 = 0.57 s), so every show
        // has finished by the time this returns.
        alert->show();
        driver.advance(1);
    }

    // Empty title and message, buttons added in the given order, and no handler, so the tests of
    // an alert without a handler can use these alerts as they come.
    static Alert alertWithButtons(std::vector<std::string> titles) {
        auto alert = VXStyledAlertView::dialogWithTitleMessage("", "");
        for (const auto& title : titles)
            alert->addButtonWithTitle(title);
        return alert;
    }

    // Declared before the driver, because members are built in declaration order and the driver is
    // built from this environment.
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<Window> appWindow;
};

// --- Size and layout -------------------------------------------------------------------------------

TEST_F(StyledAlertTest, WithoutContentItIsTheMarginsAndTheButtonRegion) {
    // The default frame is 280 by 180, and showing lays the alert out to fit what it holds.
    auto alert = VXStyledAlertView::dialogWithTitleMessage("", "");
    EXPECT_EQ(alert->frame(), VXStyledAlertView::defaultFrame());
    EXPECT_EQ(alert->frame().size, (platform::Size{280, 180}));
    // Showing lays the alert out, shrinking its height from 180 to 96 and centring it: x = (320 −
    // 280) / 2 = 20 and y = (568 − 96) / 2 = 236.
    showAndSettle(alert);
    // 15 margin + 8 + 58 for the button region + 15 margin, centred.
    EXPECT_EQ(alert->frame(), Rect(20, 236, 280, 96));
    // Each test hides its alert and advances the clock so the hide animation finishes and the
    // alert's window leaves before the next test.
    alert->hide();
    driver.advance(1);
}

TEST_F(StyledAlertTest, ThreeButtonsStackAndTwoSitSideBySide) {
    // Three buttons are more than fit side by side, so they stack and the alert grows to 15 + 8 +
    // 150 + 15 = 188 points, centred at (568 − 188) / 2 = 190.
    auto stacked = alertWithButtons({"A", "B", "C"});
    showAndSettle(stacked);
    // The region grows to 44 x 3 + 2 + 16 = 150; each frame is rounded out to whole points.
    EXPECT_EQ(stacked->frame(), Rect(20, 190, 280, 188));
    // Stacked buttons are 250 = 280 − 2 × 15 wide and 45 apart, each 44-point button at a
    // fractional origin rounded out to 45 points.
    EXPECT_EQ(stacked->buttonAtIndex(0)->frame(), Rect(15, 37, 250, 45));
    EXPECT_EQ(stacked->buttonAtIndex(1)->frame(), Rect(15, 82, 250, 45));
    EXPECT_EQ(stacked->buttonAtIndex(2)->frame(), Rect(15, 127, 250, 45));
    stacked->hide();
    driver.advance(1);

    // With two buttons the region keeps its one-row height, so the alert stays 96 high, as with no
    // buttons at all.
    auto pair = alertWithButtons({"A", "B"});
    showAndSettle(pair);
    // (250 - 1) / 2 = 124.5 wide, a one-point gap, rounded out.
    EXPECT_EQ(pair->frame().size, (platform::Size{280, 96}));
    // The second button starts at 15 + 124.5 + 1 = 140.5, rounded out to 140, and both widths of
    // 124.5 round out to 125.
    EXPECT_EQ(pair->buttonAtIndex(0)->frame(), Rect(15, 36, 125, 45));
    EXPECT_EQ(pair->buttonAtIndex(1)->frame(), Rect(140, 36, 125, 45));
    // Buttons sit directly in the alert, while the text fields sit in its content view.
    EXPECT_EQ(pair->buttonAtIndex(0)->superview().get(), pair.get());
    pair->hide();
    driver.advance(1);
}

TEST_F(StyledAlertTest, TitleMessageAndFieldAddTheirHeights) {
    // With the fixed text metric a one-line 14-point text is 17 points high.
    auto alert = VXStyledAlertView::dialogWithTitleMessage("Title", "Message");
    alert->addButtonWithTitle("Cancel");
    alert->addButtonWithTitle("Save");
    alert->addTextFieldWithPlaceholderSecure("Name", false);
    // Laying out without showing already sizes and centres the frame: 15 + 8 + 17 + 8 + 17 + 37 +
    // 8 + 58 + 15 + 5 = 188, and (568 − 188) / 2 = 190.
    alert->layoutIfNeeded();
    // 15 + 8 + 17 + 8 + 17 for the texts, 37 for the field, 8 + 58 + 15 + 5 below.
    EXPECT_EQ(alert->frame(), Rect(20, 190, 280, 188));
    // The field's rectangle is given in the content view, which starts at (15, 15).
    EXPECT_EQ(alert->textFields()[0]->frame(), Rect(8, 65, 234, 29));
    // The field is 234 = 250 − 2 × 8 wide, inset 8 points on each side of the content view.
    EXPECT_EQ(alert->textFields()[0]->superview(), alert->contentView());
    EXPECT_EQ(alert->buttonAtIndex(1)->frame(), Rect(140, 128, 125, 45));
}

// --- Buttons and the handler -----------------------------------------------------------------------

struct IndexCase {
    // Used as the instantiated test's name by the naming lambda below.
    const char* name;
    // No value means the alert is built without a cancel button.
    std::optional<std::string> cancel;
    std::vector<std::string> others;
    // Titles in index order once laid out, top to bottom or left to right.
    std::vector<std::string> laidOut;
    // The button tapped, and the index the handler hears for it.
    std::string tapped;
    // The index passed to the handler when the tapped button is pressed.
    std::int64_t heard;
};

// Runs with the default options, so every index case is laid out on a phone.
class StyledAlertIndexTest : public StyledAlertTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(StyledAlertIndexTest, TheHandlerHearsTheLaidOutIndex) {
    const auto& param = GetParam();
    // The constructor takes the cancel title apart from the others, which it adds after the cancel
    // button.
    auto alert = View::make<VXStyledAlertView>("Title", "Message", param.cancel, param.others);
    std::vector<std::int64_t> heard;
    alert->setHandlerBlock([&](std::int64_t index, VXStyledAlertView&) { heard.push_back(index); });
    if (param.cancel) {
        ASSERT_TRUE(alert->cancelButton());
        // Before layout the cancel button holds index 0. Layout may move it, and the handler hears
        // the laid-out index.
        EXPECT_EQ(alert->buttonAtIndex(0), alert->cancelButton()) << "index 0 until laid out";
        // The cancel button carries style 1, which the button test below draws differently from
        // style 0.
        EXPECT_EQ(alert->cancelButton()->buttonStyle(), 1u);
    }
    // Indices below zero or past the last button give no button rather than failing.
    EXPECT_FALSE(alert->buttonAtIndex(-1));
    EXPECT_FALSE(alert->buttonAtIndex(static_cast<std::int64_t>(param.laidOut.size())));
    showAndSettle(alert);

    std::vector<std::string> titles;
    // After showing, buttons() follows the laid-out order, top to bottom for a stack and left to
    // right for a pair.
    for (const auto& button : alert->buttons())
        titles.push_back(button->currentTitle());
    EXPECT_EQ(titles, param.laidOut);
    // Tapping by title finds the button wherever layout has put it, so the index heard comes from
    // the layout, not from the tap.
    driver.tapText(param.tapped);
    EXPECT_EQ(heard, std::vector<std::int64_t>{param.heard});
    // Every handler here only records, so the alert must still be in a window after the tap.
    EXPECT_TRUE(alert->window()) << "a handler that does not hide leaves the alert on screen";
    alert->hide();
    driver.advance(1);
}

// With two buttons the cancel button keeps index 0 on the left. With three or more it moves to the
// bottom of the stack, the other titles each move up one index, and the cancel button takes the
// last index.
INSTANTIATE_TEST_SUITE_P(
    CancelPlacement, StyledAlertIndexTest,
    ::testing::Values(
        IndexCase{"CancelGoesToTheBottomOfAStack", "Cancel", {"A", "B"}, {"A", "B", "Cancel"}, "Cancel", 2},
        IndexCase{"CancelKeepsZeroBesideOne", "Cancel", {"Save"}, {"Cancel", "Save"}, "Cancel", 0},
        IndexCase{"TheOtherBesideCancelIsOne", "Cancel", {"Save"}, {"Cancel", "Save"}, "Save", 1},
        IndexCase{"OthersMoveUpOverTheCancel", "Cancel", {"A", "B", "C"}, {"A", "B", "C", "Cancel"}, "A", 0},
        IndexCase{"NoCancelKeepsTheOrder", std::nullopt, {"A", "B", "C"}, {"A", "B", "C"}, "C", 2}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

// Neither alert has a handler: a single button hides the alert on its own, while a tap on one of
// two buttons leaves it up.
TEST_F(StyledAlertTest, WithoutAHandlerOnlyAOneButtonAlertHidesItself) {
    auto single = alertWithButtons({"OK"});
    showAndSettle(single);
    // The tap comes a full second after show, past the half-second in which taps are ignored.
    driver.tap(single->buttonAtIndex(0));
    driver.advance(1);
    EXPECT_FALSE(single->window());

    auto pair = alertWithButtons({"A", "B"});
    showAndSettle(pair);
    driver.tap(pair->buttonAtIndex(1));
    driver.advance(1);
    EXPECT_TRUE(pair->window());
    pair->hide();
    driver.advance(1);
}

// A tap on a button within half a second of the alert starting to show was the second click of a
// double click on what brought it up: the handler does not hear it. Later taps reach it.
TEST_F(StyledAlertTest, ATapSoonAfterItStartedToShowReachesNoHandler) {
    // The tap at 0.45 s is ignored. The one at 0.45 + 0.05 = 0.5 s is heard, so a tap exactly half
    // a second after show already reaches the handler.
    auto alert = alertWithButtons({"A", "B"});
    std::vector<std::int64_t> tapped;
    alert->setHandlerBlock([&](std::int64_t index, VXStyledAlertView&) { tapped.push_back(index); });
    alert->show();
    driver.advance(0.45);
    driver.tap(alert->buttonAtIndex(1));
    EXPECT_TRUE(tapped.empty());
    driver.advance(0.05);
    driver.tap(alert->buttonAtIndex(1));
    EXPECT_EQ(tapped, std::vector<std::int64_t>{1});
    alert->hide();
    driver.advance(1);
}

TEST_F(StyledAlertTest, ATypedNameReachesTheHandlerAndTheAlertLeaves) {
    auto alert = VXStyledAlertView::dialogWithTitleMessage("Save destination", "Name it");
    alert->addButtonWithTitle("Cancel");
    alert->addButtonWithTitle("Save");
    alert->addTextFieldWithPlaceholderSecure("Name", false);
    std::string saved;
    alert->setHandlerBlock([&](std::int64_t index, VXStyledAlertView& shown) {
        // Only the Save button, index 1 of the pair, reads the field. Both buttons hide the alert.
        if (index == 1)
            saved = shown.textForTextFieldAtIndex(0);
        shown.hide();
    });
    showAndSettle(alert);
    // Showing gives the first text field focus, so typing goes straight into it.
    ASSERT_EQ(alert->focusedTextField(), alert->textFields()[0]) << "the first field takes the keyboard";

    driver.type("Home");
    driver.tap(alert->buttonAtIndex(1));
    EXPECT_EQ(saved, "Home");
    // An index with no field behind it gives an empty string.
    EXPECT_EQ(alert->textForTextFieldAtIndex(5), "");
    driver.advance(1);
    EXPECT_FALSE(alert->window());
    EXPECT_FALSE(alert->focusedTextField());
    EXPECT_FALSE(platform::Keyboard::shared().isShown());
    // After the hide the application's window is key again and is the only window left, so the
    // alert's own window has been removed.
    EXPECT_EQ(Application::shared().keyWindow(), appWindow);
    EXPECT_EQ(Application::shared().windows().size(), 1u);
}

// The alert asks about the screens under it (the receipt's "save this destination"): it stands in front of
// them, and a new root (the lock) takes it away with its window, unanswered, whether it had settled or was
// still coming up.
TEST_F(StyledAlertTest, ItStandsInFrontAndANewRootTakesItAwayUnanswered) {
    // Runs once with the alert settled after a second and once with it still animating in, at zero
    // seconds.
    for (const double shownFor : {1.0, 0.0}) {
        SCOPED_TRACE(shownFor);
        // Gives the application's window a root, so the replacement below has a root to replace.
        appWindow->setRootViewController(platform::ViewController::make());
        auto alert = VXStyledAlertView::dialogWithTitleMessage("Save destination", "6100555001006");
        alert->addButtonWithTitle("Cancel");
        alert->addButtonWithTitle("Save");
        alert->addTextFieldWithPlaceholderSecure("Name", false);
        std::vector<std::int64_t> heard;
        alert->setHandlerBlock([&](std::int64_t index, VXStyledAlertView&) { heard.push_back(index); });
        alert->show();
        driver.advance(shownFor);
        EXPECT_EQ(platform::Front::shared().inFront(), alert);

        const auto lock = platform::ViewController::make();
        // Taking the alert away is synchronous: it has left its window before the clock moves.
        platform::replaceRootViewController(*appWindow, lock);
        EXPECT_FALSE(alert->window());
        EXPECT_EQ(platform::Front::shared().inFront(), lock);
        driver.advance(1);
        EXPECT_TRUE(heard.empty());
        EXPECT_FALSE(platform::Keyboard::shared().isShown());
        EXPECT_EQ(Application::shared().keyWindow(), appWindow);
        const auto windows = Application::shared().windows();
        // Other windows may still exist, but none except the application's window is visible over
        // the new root.
        EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [&](const auto& window) {
            return window != appWindow && !window->isHidden();
        })) << "no window of the alert stays over the new root";
    }
}

TEST_F(StyledAlertTest, ReturnWalksTheFieldsAndTheLastOneDismissesTheKeyboard) {
    auto alert = alertWithButtons({"OK"});
    alert->addTextFieldWithPlaceholderSecure("User", false);
    alert->addTextFieldWithPlaceholderSecure("Password", true);
    // The first field's return key says Next and the last one's says Done.
    EXPECT_EQ(alert->textFields()[0]->returnKeyType(), platform::ReturnKeyType::Next);
    EXPECT_EQ(alert->textFields()[1]->returnKeyType(), platform::ReturnKeyType::Done);
    EXPECT_TRUE(alert->textFields()[1]->isSecureTextEntry());
    showAndSettle(alert);

    // Return in the first field passes focus to the second. Return in the last one drops focus and
    // puts the keyboard away.
    driver.pressReturn();
    EXPECT_EQ(alert->focusedTextField(), alert->textFields()[1]);
    driver.pressReturn();
    EXPECT_FALSE(alert->focusedTextField());
    EXPECT_FALSE(platform::Keyboard::shared().isShown());
    alert->hide();
    driver.advance(1);
}

// --- Keyboard --------------------------------------------------------------------------------------

TEST_F(StyledAlertTest, RecentresAboveTheKeyboardAndBackWhenItGoes) {
    auto alert = VXStyledAlertView::dialogWithTitleMessage("Title", "Message");
    alert->addButtonWithTitle("OK");
    alert->addTextFieldWithPlaceholderSecure("Name", false);
    bool shown = false;
    alert->showWithCompletionBlock([&] { shown = true; });
    // Waits in steps of 10 ms, at most 100 of them (one second), for the completion block, so the
    // test fails rather than hangs if it never runs.
    for (int i = 0; i < 100 && !shown; ++i)
        driver.advance(0.01);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(platform::Keyboard::shared().isShown());

    // (568 - 216 - 188) / 2 = 82, over 0.2 s from the centre at 190.
    EXPECT_EQ(alert->frame(), Rect(20, 82, 280, 188));
    // The model frame jumps straight to its target while the drawn frame travels. Halfway through
    // the 0.2 s move it lies between 190 and 82.
    driver.advance(0.1);
    const double halfway = alert->presentationFrame().origin.y;
    EXPECT_LT(halfway, 190);
    EXPECT_GT(halfway, 82);
    driver.advance(0.1);
    EXPECT_EQ(alert->presentationFrame(), Rect(20, 82, 280, 188));

    // Return in the only field puts the keyboard away, and 0.2 s later the alert is back at its
    // centred position, 190.
    driver.pressReturn();
    driver.advance(0.2);
    EXPECT_EQ(alert->presentationFrame(), Rect(20, 190, 280, 188));
    alert->hide();
    driver.advance(1);
}

TEST_F(StyledAlertTest, TooTallForTheSpaceAboveTheKeyboardItIsClippedAtTheTop) {
    std::vector<std::string> logged;
    // Captures log lines written while the alert lays out. The sink is reset right after show, so
    // later logging does not reach the vector.
    platform::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    auto alert = alertWithButtons({"1", "2", "3", "4", "5", "6", "7", "8"});
    alert->addTextFieldWithPlaceholderSecure("Name", false);
    showAndSettle(alert);
    platform::setLogSink({});

    // Eight stacked buttons and a field make the alert taller than the 568 − 216 = 352 points
    // above the keyboard, so centring in that space gives a negative origin. The assertion below
    // checks that before the log line is compared.
    const double height = alert->frame().height();
    const double expected = (568 - 216 - height) / 2;
    ASSERT_LT(expected, 0);
    EXPECT_EQ(alert->frame().origin.y, expected);
    // Builds the expected warning with the same %f format, six decimal places, so the comparison
    // does not depend on how the number is printed.
    char line[96];
    std::snprintf(line, sizeof line, "warning: dialog is clipped, origin negative (%f)", expected);
    EXPECT_EQ(logged, std::vector<std::string>{line});
    alert->hide();
    driver.advance(1);
}

// --- Presentation ----------------------------------------------------------------------------------

TEST_F(StyledAlertTest, ShowsInItsOwnWindowAboveTheStatusBarOverATransparentOverlay) {
    auto alert = alertWithButtons({"OK"});
    alert->show();
    auto window = alert->window();
    ASSERT_TRUE(window);
    // The alert's window sits one level above the status bar.
    EXPECT_EQ(window->windowLevel(), Window::LevelStatusBar + 1);
    ASSERT_TRUE(alert->overlay());
    // The overlay comes first among the window's subviews, so it lies under the alert, and it
    // fills the window.
    EXPECT_EQ(window->subviews(), (std::vector<std::shared_ptr<View>>{alert->overlay(), alert}));
    EXPECT_EQ(alert->overlay()->frame(), window->bounds());
    EXPECT_EQ(alert->overlay()->alertView(), alert);
    // Straight after show the window is still hidden. It appears once the main queue has run.
    EXPECT_TRUE(window->isHidden()) << "the window shows on the next turn of the main queue";

    driver.runUntilIdle();
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(Application::shared().keyWindow(), window);
    // After 0.15 s the overlay has faded fully in.
    driver.advance(0.15);
    EXPECT_EQ(alert->overlay()->presentationAlpha(), 1);
    // Taps beside the alert land on the overlay, not on the application.
    EXPECT_EQ(Application::shared().sendTap({5, 5}), alert->overlay());

    alert->hide();
    // After hiding, the overlay's model alpha is 0 at 0.15 s. The window itself goes once the rest
    // of the hide has run.
    driver.advance(0.15);
    EXPECT_EQ(alert->overlay()->alpha(), 0);
    driver.advance(1);
    EXPECT_FALSE(alert->window());
    EXPECT_EQ(Application::shared().keyWindow(), appWindow);

    // The same alert shows again in a new window with a new overlay.
    const auto firstOverlay = alert->overlay();
    // The hidden alert still holds its first overlay, captured above, so the new overlay can be
    // told apart from it.
    showAndSettle(alert);
    EXPECT_TRUE(alert->window());
    EXPECT_NE(alert->window(), window);
    EXPECT_NE(alert->overlay(), firstOverlay);
    alert->hide();
    driver.advance(1);
}

TEST_F(StyledAlertTest, WithoutDarkeningThereIsNoOverlay) {
    auto alert = alertWithButtons({"OK"});
    // Without darkening no overlay is made, and the window holds the alert alone.
    alert->setDarkenBackground(false);
    showAndSettle(alert);
    EXPECT_FALSE(alert->overlay());
    EXPECT_EQ(alert->window()->subviews().size(), 1u);
    alert->hide();
    driver.advance(1);
}

// One animation: its steps' lengths and curves, on a phone or a tablet.
struct Step {
    // Expected length of one animation step, in seconds.
    double seconds;
    // Steps written without a curve expect ease-in-out.
    AnimationCurve curve = AnimationCurve::EaseInOut;
};
// A step as it runs: its length on the clock and its curve.
struct RunningStep {
    // The step's length on the run loop's clock, as the alert reports it.
    platform::Duration length;
    AnimationCurve curve;
};
// One row of the animation table: the animation type, the device and which transition is measured.
struct AnimationCase {
    const char* name;
    VXStyledAlertAnimation type;
    bool tablet;
    // True measures the show animation. False first shows the alert with the same type and then
    // measures the hide.
    bool show;
    std::vector<Step> steps;
};

class StyledAlertAnimationTest : public StyledAlertTest, public ::testing::WithParamInterface<AnimationCase> {
protected:
    // GetParam is already available while a TEST_P fixture is being built, so the device profile
    // is chosen before the base fixture makes the window.
    StyledAlertAnimationTest()
        : StyledAlertTest(
              {GetParam().tablet ? platform::DeviceProfile::tablet() : platform::DeviceProfile::phone()}) {}

    // The step that started at this moment: the flips turn the layer, the others the view.
    std::optional<RunningStep> stepStartingNow(VXStyledAlertView& alert) {
        // A flip animates the layer's transform under the key "transform". When one is present it
        // is taken, whatever its start time.
        if (auto flip = alert.layer().animationForKey("transform"))
            return RunningStep{platform::seconds(flip->duration), flip->timing};
        // Otherwise the step is the view's transform animation that starts at the current run-loop
        // time, that is, the one that has just begun.
        const auto now = platform::RunLoop::main().now();
        for (const auto& animation : alert.runningAnimations()) {
            if (animation.property == platform::AnimatedProperty::Transform && animation.start == now)
                return RunningStep{animation.duration, animation.curve};
        }
        // No step found fails the ASSERT in the test.
        return std::nullopt;
    }
};

TEST_P(StyledAlertAnimationTest, RunsItsStepsInTurnAndCompletesAtTheEnd) {
    const auto& param = GetParam();
    auto alert = alertWithButtons({"OK"});
    // The hide cases' steps differ by animation type, so the alert is first shown with that type
    // and left to settle.
    if (!param.show) {
        alert->showWithAnimation(param.type);
        driver.advance(1);
    }
    bool completed = false;
    const auto completion = [&] { completed = true; };
    if (param.show)
        alert->showWithAnimationCompletionBlock(param.type, completion);
    else
        alert->hideWithCompletionBlock(completion);

    // Each step is checked as it starts. Advancing by exactly its length brings the clock to the
    // start of the next one.
    for (std::size_t i = 0; i < param.steps.size(); ++i) {
        const auto step = stepStartingNow(*alert);
        ASSERT_TRUE(step) << "step " << i;
        EXPECT_NEAR(std::chrono::duration<double>(step->length).count(), param.steps[i].seconds, 1e-6)
            << "step " << i;
        EXPECT_EQ(step->curve, param.steps[i].curve) << "step " << i;
        EXPECT_FALSE(completed) << "step " << i;
        const auto length = step->length;
        // Advances the run loop itself by the exact duration, so the next step starts exactly at
        // the new current time, as stepStartingNow requires.
        if (i + 1 < param.steps.size()) {
            env.runLoop().advance(length);
            continue;
        }
        // The last step is run 1 ms short to show that completion waits for its end, then the
        // final millisecond is run.
        env.runLoop().advance(length - platform::seconds(0.001));
        EXPECT_FALSE(completed);
        env.runLoop().advance(platform::seconds(0.001));
    }
    EXPECT_TRUE(completed);
    // A finished show leaves the alert in a window. A finished hide takes it out.
    EXPECT_EQ(static_cast<bool>(alert->window()), param.show);
    if (param.show) {
        EXPECT_EQ(alert->transform(), platform::AffineTransform::identity());
        alert->hide();
        driver.advance(1);
    }
}

// The factor the tablet slide cases apply to their 0.12 s step. The horizontal-flip hide case
// writes the same 1.2 out on a phone.
const double kPad = 1.2;

// Type 7 runs the same steps as type 0, and type −1 the same hide steps. Tumble and slide steps
// are longer on a tablet where the rows say so, and the flip rows list identical steps for phone
// and tablet.
INSTANTIATE_TEST_SUITE_P(
    AllSeven, StyledAlertAnimationTest,
    ::testing::Values(
        AnimationCase{"DefaultShow", 0, false, true, {{0.18}, {0.13}, {0.1}}},
        AnimationCase{"DefaultHide", 0, false, false, {{0.13}, {0.18}}},
        AnimationCase{"SevenIsDefault", 7, false, true, {{0.18}, {0.13}, {0.1}}},
        AnimationCase{"MinusOneIsDefault", -1, false, false, {{0.13}, {0.18}}},
        AnimationCase{"FadeShow", 1, false, true, {{0.2}}},
        AnimationCase{"FadeHide", 1, false, false, {{0.2}}},
        AnimationCase{"FlipHorizontalShowPhone", 2, false, true, {{0.24}, {0.13}, {0.1}, {0.1}}},
        AnimationCase{"FlipHorizontalShowTablet", 2, true, true, {{0.24}, {0.13}, {0.1}, {0.1}}},
        AnimationCase{"FlipHorizontalHide", 2, false, false, {{0.08}, {0.17 * 1.2}}},
        AnimationCase{"FlipVerticalShowPhone", 3, false, true, {{0.2}, {0.13}, {0.1}, {0.1}}},
        AnimationCase{"FlipVerticalShowTablet", 3, true, true, {{0.2}, {0.13}, {0.1}, {0.1}}},
        AnimationCase{"FlipVerticalHide", 3, false, false, {{0.08}, {0.17}}},
        AnimationCase{"TumbleShowPhone", 4, false, true, {{0.4, AnimationCurve::EaseOut}}},
        AnimationCase{"TumbleShowTablet", 4, true, true, {{0.48, AnimationCurve::EaseOut}}},
        AnimationCase{"TumbleHidePhone", 4, false, false, {{0.4, AnimationCurve::EaseIn}}},
        AnimationCase{"TumbleHideTablet", 4, true, false, {{0.48, AnimationCurve::EaseIn}}},
        AnimationCase{"SlideLeftShowPhone",
                      5,
                      false,
                      true,
                      {{0.12, AnimationCurve::EaseOut}, {0.18, AnimationCurve::EaseOut}}},
        AnimationCase{"SlideLeftShowTablet",
                      5,
                      true,
                      true,
                      {{0.12 * kPad, AnimationCurve::EaseOut}, {0.18, AnimationCurve::EaseOut}}},
        AnimationCase{"SlideLeftHidePhone",
                      5,
                      false,
                      false,
                      {{0.18, AnimationCurve::EaseOut}, {0.12, AnimationCurve::EaseIn}}},
        AnimationCase{"SlideRightHideTablet",
                      6,
                      true,
                      false,
                      {{0.18, AnimationCurve::EaseOut}, {0.12 * kPad, AnimationCurve::EaseIn}}}),
    [](const ::testing::TestParamInfo<AnimationCase>& info) { return std::string(info.param.name); });

TEST_F(StyledAlertTest, SlidesEnterFromOneSideAndLeaveAfterAStepToTheRight) {
    struct Case {
        VXStyledAlertAnimation type;
        double start, overshoot, firstHideStep, gone;
    };
    // W / 2 + 10 = 170 on a phone.
    for (const auto& c : {Case{5, 170, -10, 10, -160}, Case{6, -170, 10, 10, 180}}) {
        // A slide starts a quarter of the phone's 320-point width plus ten points off centre,
        // overshoots 10 points past the centre, then settles at zero offset.
        SCOPED_TRACE(c.type);
        auto alert = alertWithButtons({"OK"});
        alert->showWithAnimation(c.type);
        // The drawn transform is still at the start while the model transform already holds the
        // first step's target.
        EXPECT_EQ(alert->presentationTransform().tx, c.start);
        EXPECT_EQ(alert->transform().tx, c.overshoot) << "the first step's target";
        driver.advance(1);
        EXPECT_EQ(alert->transform().tx, 0);
        alert->hide();
        // Both slides begin their hide with a 10-point step to the right. Type 5 then leaves to
        // the left (−160) and type 6 to the right (180).
        EXPECT_EQ(alert->transform().tx, c.firstHideStep);
        driver.advance(0.18);
        EXPECT_EQ(alert->transform().tx, c.gone);
        driver.advance(1);
    }
}

// The default hide leaves the alert with alpha 0.
TEST_F(StyledAlertTest, TheDefaultHideLeavesTheAlertTransparentAndTheFadeDoesNot) {
    auto popped = alertWithButtons({"OK"});
    showAndSettle(popped);
    popped->hide();
    driver.advance(1);
    // Checked on the model value after the hide has finished.
    EXPECT_EQ(popped->alpha(), 0);

    auto faded = alertWithButtons({"OK"});
    faded->showWithAnimation(VXStyledAlertAnimationFade);
    driver.advance(1);
    faded->hide();
    driver.advance(1);
    // A faded alert ends its hide opaque and untransformed.
    EXPECT_EQ(faded->alpha(), 1);
    EXPECT_EQ(faded->transform(), platform::AffineTransform::identity());
}

// --- Orientation -----------------------------------------------------------------------------------

void turnDevice(platform::DeviceOrientation orientation) {
    // Copies the current profile and changes only its orientation, so the phone or tablet chosen
    // by the fixture stays in force.
    auto profile = platform::DeviceProfile::current();
    profile.orientation = orientation;
    platform::DeviceProfile::setCurrent(profile);
    // The alert reacts to the posted notification, not to the profile change alone.
    platform::NotificationCenter::defaultCenter().postNotification(
        {platform::DeviceOrientationDidChangeNotification, nullptr, {}});
}

// One turn: the device, the orientation turned to, the rotation expected on the alert, and the
// length of the turn animation.
struct TurnCase {
    const char* name;
    bool tablet;
    platform::DeviceOrientation orientation;
    double angle;
    // Half turns take twice the quarter turns: 0.3 s and 0.6 s on a phone, 0.4 s and 0.8 s on a
    // tablet.
    double seconds;
};

class StyledAlertTurnTest : public StyledAlertTest, public ::testing::WithParamInterface<TurnCase> {
protected:
    StyledAlertTurnTest()
        : StyledAlertTest(
              {GetParam().tablet ? platform::DeviceProfile::tablet() : platform::DeviceProfile::phone()}) {}
};

// The model transform takes the final rotation at once, and the length is read from the running
// transform animation.
TEST_P(StyledAlertTurnTest, AHalfTurnTakesTwiceAsLong) {
    auto alert = alertWithButtons({"OK"});
    showAndSettle(alert);
    turnDevice(GetParam().orientation);
    EXPECT_EQ(alert->transform(), platform::AffineTransform::rotation(GetParam().angle));
    const auto& records = alert->runningAnimations();
    const auto turn = std::find_if(records.begin(), records.end(), [](const auto& record) {
        return record.property == platform::AnimatedProperty::Transform;
    });
    ASSERT_NE(turn, records.end());
    EXPECT_NEAR(std::chrono::duration<double>(turn->duration).count(), GetParam().seconds, 1e-9);
    // Turns back to portrait and lets that turn finish before hiding.
    turnDevice(platform::DeviceOrientation::Portrait);
    driver.advance(1);
    alert->hide();
    driver.advance(1);
}

INSTANTIATE_TEST_SUITE_P(
    PhoneAndTablet, StyledAlertTurnTest,
    ::testing::Values(TurnCase{"PhoneUpsideDown", false, platform::DeviceOrientation::PortraitUpsideDown,
                               std::numbers::pi, 0.6},
                      TurnCase{"PhoneLandscape", false, platform::DeviceOrientation::LandscapeLeft,
                               std::numbers::pi / 2, 0.3},
                      TurnCase{"TabletUpsideDown", true, platform::DeviceOrientation::PortraitUpsideDown,
                               std::numbers::pi, 0.8},
                      TurnCase{"TabletLandscape", true, platform::DeviceOrientation::LandscapeRight,
                               -std::numbers::pi / 2, 0.4}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// An alert that has never been laid out takes the new rotation immediately, with no animation.
TEST_F(StyledAlertTest, BeforeItsFirstLayoutTheAlertTurnsAtOnce) {
    auto alert = alertWithButtons({"OK"});
    turnDevice(platform::DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(alert->transform(), platform::AffineTransform::rotation(std::numbers::pi));
    EXPECT_TRUE(alert->runningAnimations().empty());
}

// --- Style -----------------------------------------------------------------------------------------

TEST_F(StyledAlertTest, ANewBackgroundColourSetsTheKeylinesHatchAndGradient) {
    auto alert = VXStyledAlertView::dialogWithTitleMessage("", "");
    // The hatch colour stays unset until a background colour is set.
    EXPECT_FALSE(alert->hatchLineColor()) << "unset until a colour is given";
    // By default the gradient's top is the background colour brightened by a factor of 1.01, and
    // its bottom is fixed.
    EXPECT_TRUE(
        alert->backgroundTopColor()->hasSameComponents(*adjustBrightness(alert->backgroundColor(), 1.01)));
    EXPECT_TRUE(alert->backgroundBottomColor()->hasSameComponents(*Color::rgb255(12, 0, 240)));

    // A grey of white 0.5 gives a light keyline of 0.6 and a dark one of 0.35, and sets the hatch
    // to orange.
    alert->setBackgroundColor(Color::withWhite(0.5, 1));
    double white = 0, alpha = 0;
    ASSERT_TRUE(alert->lightKeylineColor()->getWhite(white, alpha));
    EXPECT_NEAR(white, 0.6, 1e-9);
    ASSERT_TRUE(alert->darkKeylineColor()->getWhite(white, alpha));
    EXPECT_NEAR(white, 0.35, 1e-9);
    EXPECT_TRUE(alert->hatchLineColor()->hasSameComponents(*Color::orange()));
    // The alert's own backgroundColor keeps the colour for drawing, while the base View's
    // background stays empty.
    EXPECT_FALSE(alert->View::backgroundColor()) << "the view itself stays without a background";

    // With zero gradation the top colour is the background colour itself.
    alert->setBackgroundGradation(0);
    EXPECT_EQ(alert->backgroundTopColor(), alert->backgroundColor());
}

TEST_F(StyledAlertTest, BrightnessMovesByTheFactorWithinRange) {
    // No colour in, no colour out.
    EXPECT_FALSE(adjustBrightness(nullptr, 1.1));
    const auto brighter = adjustBrightness(Color::withHueSaturationBrightness(0.5, 1, 0.5, 0.7), 1.1);
    // These figures fit a shift by factor − 1, not a product: 0.5 with 1.1 gives 0.6 rather than
    // 0.55, and alpha keeps its 0.7.
    EXPECT_NEAR(brighter->hsba().brightness, 0.6, 1e-9);
    EXPECT_NEAR(brighter->hsba().alpha, 0.7, 1e-9);
    EXPECT_NEAR(adjustBrightness(Color::white(), 1.1)->hsba().brightness, 1.0, 1e-9);
    double white = 0, alpha = 0;
    // 0.1 with 0.85 gives 0.1 − 0.15 = −0.05, held at 0, just as white with 1.1 is held at 1.
    ASSERT_TRUE(adjustBrightness(Color::withWhite(0.1, 1), 0.85)->getWhite(white, alpha));
    EXPECT_EQ(white, 0);
}

TEST_F(StyledAlertTest, ButtonColoursReachTheButtonsOnlyWhenTheyChange) {
    auto alert = View::make<VXStyledAlertView>("", "", std::optional<std::string>("Cancel"),
                                               std::vector<std::string>{"A"});
    // With a cancel title and one other, the cancel button holds index 0 and the other index 1.
    const auto& cancel = alert->cancelButton();
    const auto other = alert->buttonAtIndex(1);
    EXPECT_EQ(other->backgroundColor(), alert->buttonBackgroundColor());

    const auto stroke = Color::rgba(1, 0, 0, 1);
    // A new stroke colour reaches every button, the cancel button included.
    alert->setButtonStrokeColor(stroke);
    EXPECT_EQ(cancel->strokeColor(), stroke);
    EXPECT_EQ(other->strokeColor(), stroke);
    // The same stroke colour set again is not passed on, so this colour set directly on the button
    // survives.
    other->setStrokeColor(Color::black());
    alert->setButtonStrokeColor(stroke);
    EXPECT_NE(other->strokeColor(), stroke) << "the same colour again changes nothing";

    const auto fill = Color::rgba(0, 1, 0, 1);
    // The cancel button has no colour of its own yet, so it takes the general fill and keeps it as
    // its cancel colour.
    alert->setButtonBackgroundColor(fill);
    EXPECT_EQ(alert->cancelButtonBackgroundColor(), fill) << "the cancel colour had none";
    EXPECT_EQ(cancel->backgroundColor(), fill);
    const auto cancelFill = Color::rgba(0, 0, 1, 1);
    // Once the cancel button has its own colour, later general fills skip it and reach only the
    // other buttons.
    alert->setCancelButtonBackgroundColor(cancelFill);
    EXPECT_EQ(cancel->backgroundColor(), cancelFill);
    // The other button takes the new yellow, so it no longer matches the earlier green.
    alert->setButtonBackgroundColor(Color::rgba(1, 1, 0, 1));
    EXPECT_EQ(cancel->backgroundColor(), cancelFill);
    EXPECT_NE(other->backgroundColor(), fill);
}

TEST_F(StyledAlertTest, TextAttributesChangeOnlyWhatTheyName) {
    auto alert = alertWithButtons({"OK"});
    alert->addTextFieldWithPlaceholderSecure("Name", false);
    const auto red = Color::rgba(1, 0, 0, 1);
    const auto oldTitleColor = alert->titleColor();
    // The attribute fields are font, text colour, shadow colour and shadow offset. An empty entry
    // leaves that setting as it was, as the title colour shows.
    alert->setTitleTextAttributes({platform::Font{"Helvetica", 20}, nullptr, red, platform::Size{1, 1}});
    EXPECT_EQ(alert->titleFont(), (platform::Font{"Helvetica", 20}));
    EXPECT_EQ(alert->titleColor(), oldTitleColor);
    EXPECT_EQ(alert->titleShadowColor(), red);
    EXPECT_EQ(alert->titleShadowOffset(), (platform::Size{1, 1}));

    // The message takes only its font and colour, so its shadow stays as it was.
    alert->setMessageTextAttributes({std::nullopt, red, red, platform::Size{2, 2}});
    EXPECT_EQ(alert->messageColor(), red);
    EXPECT_NE(alert->messageShadowColor(), red) << "the message takes font and colour only";

    // A field's font and text colour reach every text field already added.
    alert->setTextFieldTextAttributes({platform::Font{"BHoma", 12}, red, nullptr, std::nullopt});
    EXPECT_EQ(alert->textFields()[0]->font(), (platform::Font{"BHoma", 12}));
    EXPECT_EQ(alert->textFields()[0]->textColor(), red);

    alert->setButtonTextAttributesForState({std::nullopt, red, nullptr, std::nullopt},
                                           platform::ControlStateHighlighted);
    EXPECT_EQ(alert->buttonAtIndex(0)->titleColorForState(platform::ControlStateHighlighted), red);
}

// --- Button and field drawing ----------------------------------------------------------------------

std::vector<std::uint32_t> pixelsOf(const std::shared_ptr<platform::Image>& image) {
    // Missing image or pixel buffer gives an empty vector, so two missing images compare equal.
    return image && image->pixels() ? image->pixels()->pixels : std::vector<std::uint32_t>{};
}

TEST_F(StyledAlertTest, AButtonDrawsItsImagesAtItsFirstLayoutOnly) {
    auto button = View::make<VXStyledAlertViewButton>(Rect(0, 0, 250, 44));
    button->setBackgroundColor(Color::rgba(1, 0, 0, 1));
    EXPECT_FALSE(button->backgroundImageForState(platform::ControlStateNormal))
        << "nothing drawn before layout";
    // Background images are drawn only at the button's first layout, and the colour set before it
    // is the one used.
    button->layoutIfNeeded();
    const auto normal = button->backgroundImageForState(platform::ControlStateNormal);
    const auto pressed = button->backgroundImageForState(platform::ControlStateHighlighted);
    ASSERT_TRUE(normal);
    ASSERT_TRUE(pressed);
    // The stretchable image keeps 21 points at top and bottom and 6 at each side.
    EXPECT_EQ(normal->capInsets(), (platform::EdgeInsets{21, 6, 21, 6}));
    // The colour given before the layout shows in the pressed face (middle pixel, at scale 2).
    const auto middle = pressed->pixels()->at(250, 44);
    // Pixels are ARGB: bits 16–23 hold red and bits 0–7 blue. The middle pixel of the 500 × 88
    // pressed face is red.
    EXPECT_GT((middle >> 16) & 0xFF, 200u);
    EXPECT_LT(middle & 0xFF, 40u);

    // Setting the same colour and the same style again draws nothing, so the very same image
    // objects remain.
    const auto colour = button->backgroundColor();
    button->setBackgroundColor(colour);
    button->setButtonStyle(0);
    EXPECT_EQ(button->backgroundImageForState(platform::ControlStateNormal), normal)
        << "same values draw nothing";

    // A style change draws new images with the same pixels as before, both normal and pressed.
    button->setButtonStyle(1);
    const auto redrawn = button->backgroundImageForState(platform::ControlStateNormal);
    EXPECT_NE(redrawn, normal);
    EXPECT_EQ(pixelsOf(redrawn), pixelsOf(normal));
    EXPECT_EQ(pixelsOf(button->backgroundImageForState(platform::ControlStateHighlighted)),
              pixelsOf(pressed));
}

TEST_F(StyledAlertTest, ButtonsOfDifferentColoursLookAlikeUntilPressed) {
    auto first = View::make<VXStyledAlertViewButton>(Rect(0, 0, 120, 44));
    auto second = View::make<VXStyledAlertViewButton>(Rect(0, 0, 120, 44));
    // Only the pressed face shows the button's colour: normal faces match pixel for pixel and
    // pressed faces differ.
    second->setBackgroundColor(Color::rgba(0, 0.6, 0, 1));
    first->layoutIfNeeded();
    second->layoutIfNeeded();
    EXPECT_EQ(pixelsOf(first->backgroundImageForState(platform::ControlStateNormal)),
              pixelsOf(second->backgroundImageForState(platform::ControlStateNormal)));
    EXPECT_NE(pixelsOf(first->backgroundImageForState(platform::ControlStateHighlighted)),
              pixelsOf(second->backgroundImageForState(platform::ControlStateHighlighted)));
}

TEST_F(StyledAlertTest, AFieldsTextStandsFourPointsInsideWhetherEditingOrNot) {
    auto field = View::make<VXStyledAlertViewTextField>(Rect(0, 0, 200, 29));
    // A 4-point inset on every side: 200 − 8 = 192 wide and 29 − 8 = 21 high, the same when
    // editing.
    EXPECT_EQ(field->textRectForBounds(field->bounds()), Rect(4, 4, 192, 21));
    EXPECT_EQ(field->editingRectForBounds(field->bounds()), Rect(4, 4, 192, 21));
}

// --- Box blur --------------------------------------------------------------------------------------

TEST_F(StyledAlertTest, BoxBlurSizesFollowTheBlurAmount) {
    // Amounts outside 0 to 1, such as 1.5 and −0.1, both give 25. Inside the range every size here
    // is odd, from 1 at zero up to 51 at one.
    EXPECT_EQ(boxblurBoxSize(1.5), 25);
    EXPECT_EQ(boxblurBoxSize(-0.1), 25);
    EXPECT_EQ(boxblurBoxSize(0.0), 1);
    EXPECT_EQ(boxblurBoxSize(0.08), 5);
    EXPECT_EQ(boxblurBoxSize(0.1), 5);
    EXPECT_EQ(boxblurBoxSize(1.0), 51);
}

TEST_F(StyledAlertTest, BoxBlurSpreadsAPixelOverItsBoxAndComesOutOpaque) {
    // An 11 × 11 buffer with one white pixel in the middle, at (5, 5).
    platform::PixelBuffer dot(11, 11);
    dot.pixels[5 * 11 + 5] = 0xFFFFFFFFu;
    const platform::Image source("dot", std::make_shared<const platform::PixelBuffer>(dot), 1.0);

    // Amount 0.08 gives a 5 × 5 box, two pixels each side of the centre, so (7, 7) picks up white
    // and (8, 5), three away, does not.
    const auto blurred = boxblurImageWithBlur(source, 0.08);
    ASSERT_TRUE(blurred && blurred->pixels());
    const auto& out = *blurred->pixels();
    EXPECT_EQ(out.width, 11);
    EXPECT_EQ(out.at(0, 0), 0xFF000000u) << "no alpha: everything opaque";
    EXPECT_NE(out.at(7, 7) & 0xFFu, 0u) << "two pixels away is inside the 5 x 5 box";
    EXPECT_EQ(out.at(8, 5) & 0xFFu, 0u) << "three pixels away is outside it";

    // A zero amount gives a one-pixel box: colours are unchanged and only the alpha is made
    // opaque.
    const auto unchanged = boxblurImageWithBlur(source, 0.0);
    EXPECT_EQ(unchanged->pixels()->at(5, 5), 0xFFFFFFFFu);
    EXPECT_EQ(unchanged->pixels()->at(5, 6), 0xFF000000u);
}

TEST_F(StyledAlertTest, TheBlurredBackgroundCoversTheKeyWindow) {
    // The blurred background is built from the key window and has its size: the view covers the
    // window's bounds and its image has the same size.
    auto view = VXStyledAlertView::dialogWithTitleMessage("", "")->blurredBackground();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->frame(), appWindow->bounds());
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size(), appWindow->bounds().size);
}

} // namespace
} // namespace styled_alert_test
