/*
 * Tests AlertController as an action sheet on a phone, where it goes through the alert queue, and
 * on a tablet, where it shows in a popover at a source rect. The fixture builds the environment
 * for a device profile, a driver that taps and advances time, a root screen, and a sheet whose
 * actions log their titles into ran. Each test checks that the chosen action runs once, only after
 * the dismissal transition, and that the controller is then released or finished.
 */
#include "platform/view/AlertController.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/ActionSheet.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/PopoverController.h"
#include "platform/view/ViewController.h"
#include "platform/view/ViewTreeDump.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace alert_controller_test {
namespace {

using namespace platform;

class AlertControllerTest : public ::testing::Test {
protected:
    // Subclasses pass another device profile here. env is declared before driver, so it is
    // constructed first and is ready when driver is built from it.
    explicit AlertControllerTest(DeviceProfile device = DeviceProfile::phone()) : env(options(device)) {}

    static testing_support::TestEnvironment::Options options(DeviceProfile device) {
        testing_support::TestEnvironment::Options o;
        o.device = std::move(device);
        return o;
    }

    // A sheet of two choices and Cancel (added first, laid out last), each logging its title.
    std::shared_ptr<AlertController> makeSheet() {
        auto alert = AlertController::actionSheetWithTitle("Choose a number");
        for (const auto& [title, style] : {std::pair{"Cancel", AlertActionStyle::Cancel},
                                           std::pair{"0912 345 6789", AlertActionStyle::Default},
                                           std::pair{"021 88776655", AlertActionStyle::Default}}) {
            // Each handler pushes its action's own title, so ran shows which action ran and how
            // often.
            alert->addAction(AlertAction::actionWithTitle(
                title, style, [this](const AlertAction& action) { ran.push_back(action.title()); }));
        }
        return alert;
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<ViewController> screen = ViewController::make();
    std::vector<std::string> ran;
};

TEST_F(AlertControllerTest, OnAPhoneItIsAnActionSheetWhoseChoiceRunsOnceAfterItHasGone) {
    driver.showScreen(screen, false);
    std::weak_ptr<AlertController> weak;
    {
        // The only strong reference ends with this scope, so the weak pointer tests whether
        // presenting keeps the controller alive.
        auto alert = makeSheet();
        weak = alert;
        alert->presentFromScreen(screen, true);
    }
    EXPECT_FALSE(weak.expired()) << "the sheet keeps its controller while shown";
    // Waits out the tap guard so the sheet is up and takes the tap below.
    driver.advance(kAlertTapGuardDuration);
    auto summary = driver.visibleAlert();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->kind, AlertPanel::Kind::ActionSheet);
    EXPECT_EQ(summary->title, "Choose a number");
    EXPECT_EQ(summary->buttonTitles, (std::vector<std::string>{"0912 345 6789", "021 88776655", "Cancel"}));
    // Cancel was added first but sits at index 2, after the two default actions.
    EXPECT_EQ(summary->cancelButtonIndex, 2);

    driver.tapText("021 88776655");
    EXPECT_TRUE(ran.empty()) << "the handler waits for the sheet to go";
    driver.advance(kAlertTransitionDuration);
    EXPECT_EQ(ran, (std::vector<std::string>{"021 88776655"}));
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_TRUE(weak.expired());
}

TEST_F(AlertControllerTest, CancelOrTheSystemsCancelRunsTheCancelAction) {
    driver.showScreen(screen, false);
    auto alert = makeSheet();
    alert->presentFromScreen(screen, true);
    // Taps Cancel, which is at index 2 of the laid-out sheet.
    driver.tapAlertButton(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"Cancel"}));

    ran.clear();
    auto second = makeSheet();
    second->presentFromScreen(screen, true);
    driver.advance(kAlertTransitionDuration);
    // Dismissing the underlying sheet by code with its cancel index must also run the Cancel
    // action once the transition ends, and leave the controller finished.
    second->sheet()->dismissWithClickedButtonIndex(second->sheet()->cancelButtonIndex(), true);
    driver.advance(kAlertTransitionDuration);
    EXPECT_EQ(ran, (std::vector<std::string>{"Cancel"}));
    EXPECT_TRUE(second->isFinished());
}

class AlertControllerOnATabletTest : public AlertControllerTest {
protected:
    AlertControllerOnATabletTest() : AlertControllerTest(DeviceProfile::tablet()) {}

    // Shows the screen and anchors the sheet to a 40 by 30 rect at (100, 200) in the screen's
    // view. It then presents the sheet and waits out the popover transition. The window is
    // returned so tests can dump its view tree.
    std::shared_ptr<Window> presentFromSourceRect(const std::shared_ptr<AlertController>& alert) {
        auto window = driver.showScreen(screen, false);
        alert->setSourceView(screen->view());
        alert->setSourceRect(Rect(100, 200, 40, 30));
        alert->presentFromScreen(screen, true);
        driver.advance(kPopoverTransitionDuration);
        return window;
    }
};

TEST_F(AlertControllerOnATabletTest, ShowsTheSheetInAPopoverAtTheSourceRectWithoutCancel) {
    auto alert = makeSheet();
    auto window = presentFromSourceRect(alert);
    EXPECT_FALSE(driver.visibleAlert()) << "not in the alert queue";
    const auto dump = dumpViewTree(*window);
    // The popover arrow points up at the source rect, and any arrow direction is permitted.
    EXPECT_THAT(dump, ::testing::HasSubstr("arrow=up permitted=any anchor=(100 200 40 30)"));
    EXPECT_THAT(dump, ::testing::HasSubstr("controller=AlertController"));
    EXPECT_THAT(dump, ::testing::HasSubstr("0912 345 6789"));
    EXPECT_EQ(dump.find("Cancel"), std::string::npos) << "a tap outside cancels on a tablet";

    driver.tapText("0912 345 6789");
    EXPECT_TRUE(ran.empty());
    driver.advance(kPopoverTransitionDuration);
    EXPECT_EQ(ran, (std::vector<std::string>{"0912 345 6789"}));
    // Once the popover has gone, no Popover node remains in the tree.
    EXPECT_EQ(dumpViewTree(*window).find("Popover"), std::string::npos);
}

TEST_F(AlertControllerOnATabletTest, ATapOutsideRunsTheCancelActionOnce) {
    auto alert = makeSheet();
    auto window = presentFromSourceRect(alert);
    // A point far below the anchor at (100, 200), outside the popover.
    driver.tapAt(20, 1000);
    driver.advance(kPopoverTransitionDuration);
    EXPECT_EQ(ran, (std::vector<std::string>{"Cancel"}));
    EXPECT_EQ(dumpViewTree(*window).find("Popover"), std::string::npos);
    EXPECT_TRUE(alert->isFinished());
}

} // namespace
} // namespace alert_controller_test
