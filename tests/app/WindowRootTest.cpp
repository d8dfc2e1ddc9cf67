// The window's root replaced over what the customer has in front of them: the passcode lock after time
// away while a screen is presented or a command is under way, and the flip to the passcode screen
// while an alert is up.
#include "accounts/BKAccountPasswordWithCardViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "onboarding/BKPassCodeViewController.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/ScreenCover.h"
#include "testing/ScriptedReachability.h"
#include "testing/ScriptedTransport.h"
#include "testing/TestEnvironment.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace window_root_test {
namespace {

using testing_support::ScriptedReply;

constexpr const char* kMobile = "989121110001";
constexpr const char* kCode = "Q7m2Kd83";
constexpr const char* kSavedCard = "6037991111111111";

std::string request(const std::string& word) {
    return std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=" + word + "|4.0";
}

// A registered English customer with a saved card, the application launched on the passcode screen
// and then logged in to the main menu, as the login's flip leaves it.
class WindowRootTest : public ::testing::Test {
protected:
    WindowRootTest() {
        app = driver.launchAfterEarlierRun([](BKUtility& utility) {
            utility.setLanguage(1);
            utility.setMobileNumber(kMobile);
            utility.setCode(kCode);
        });
        BKUtility::sharedUtility().saveUsedNumberWithType(kSavedCard, NumberStorage::Card);
    }

    // The main menu at the root; without `refresh` it sends nothing in the background.
    std::shared_ptr<BKMainViewController> enterMainMenu(bool refresh) {
        auto menu = platform::ViewController::make<BKMainViewController>();
        menu->setDoNotUpdateAccInBackground(!refresh);
        BKFlipWindowRootTo(menu);
        driver.advance(0.8);
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
        return menu;
    }

    // The passcode screen is the root of the application's window, nothing is in front of it, and a
    // tap on its field reaches the field.
    void expectThePasscodeScreenInFront() {
        ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
        EXPECT_EQ(app->window()->rootViewController(), driver.rootViewController());
        auto passcode = std::dynamic_pointer_cast<BKPassCodeViewController>(driver.visibleScreen());
        ASSERT_TRUE(passcode) << "something is presented over the passcode screen";
        EXPECT_EQ(app->window()->subviews().size(), 1u) << "only the root's view is in the window";
        driver.tap(passcode->passcodeField(0)); // fails the test when another view takes the tap
        EXPECT_TRUE(passcode->passcodeField(0)->isFirstResponder());
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    testing_support::InstalledScriptedTransport network;
    testing_support::InstalledScriptedReachability reachability;
    std::shared_ptr<BKAppDelegate> app;
};

// The lock replaces the root at once, a screen's way back to the login flips it; either way what
// was presented over the old stack goes first.
TEST_F(WindowRootTest, ANewRootTakesDownWhateverIsPresentedAndThePasscodeScreenTakesTheTaps) {
    struct Case {
        const char* name;
        // Presents the screen over the main menu and returns it.
        std::function<std::shared_ptr<platform::ViewController>(BKMainViewController&)> present;
    };
    const std::vector<Case> cases = {
        {"about",
         [&](BKMainViewController& menu) {
             menu.toggleMenu();
             menu.btnSubMenu_tap(2);
             driver.advance(1);
             return menu.presentedViewController();
         }},
        {"help",
         [&](BKMainViewController& menu) {
             menu.btnHelp_tap();
             driver.advance(1);
             return menu.navigationController()->presentedViewController();
         }},
        {"saved-entry search list",
         [&](BKMainViewController& menu) -> std::shared_ptr<platform::ViewController> {
             auto form = std::dynamic_pointer_cast<BKAccountPasswordWithCardViewController>(
                 platform::Storyboard::named("Storyboard_en")
                     ->instantiateViewControllerWithIdentifier("accountPasswordWithCardViewController"));
             if (!form)
                 return nullptr;
             menu.navigationController()->pushViewController(form, false);
             driver.advance(1);
             driver.tap(form->fieldWithTag(BKAccountPasswordWithCardViewController::kCardNumberTag));
             driver.advance(1);
             EXPECT_TRUE(driver.findText(kSavedCard)) << "the list shows the saved card";
             return form->presentedViewController();
         }},
    };
    const std::vector<std::pair<const char*, std::function<void(BKMainViewController&)>>> replacements = {
        {"the lock after 15 minutes away",
         [&](BKMainViewController&) {
             driver.enterBackground();
             driver.advance(15 * 60);
             driver.enterForeground();
         }},
        {"the flip back to the login",
         [&](BKMainViewController& menu) {
             menu.goToLoginPage();
             driver.advance(0.8);
         }},
    };
    for (const auto& [replacement, replaceRoot] : replacements) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + replacement);
            auto menu = enterMainMenu(false);
            const auto presented = c.present(*menu);
            ASSERT_TRUE(presented);
            ASSERT_TRUE(presented->view()->window());

            replaceRoot(*menu);

            EXPECT_FALSE(presented->view()->window());
            EXPECT_FALSE(presented->isVisible());
            EXPECT_FALSE(driver.findText(kSavedCard)) << "no saved entry shows over the passcode screen";
            expectThePasscodeScreenInFront();
        }
    }
}

// The flip takes the application's window, not the alert's window that is key while the alert is up.
TEST_F(WindowRootTest, AnExpiredLoginWhileTheVersionAlertIsUpEndsOnThePasscodeScreen) {
    network->expect(request("lif"), ScriptedReply()
                                        .respondAt(platform::seconds(2), 200)
                                        .dataAt(platform::seconds(2), "session.invalid")
                                        .finishAt(platform::seconds(2)));
    auto menu = enterMainMenu(true);
    network->expect(request("vrs 5.96"), ScriptedReply::ok("vrs0vrs.current~5.96~|5.96|"));
    menu->toggleMenu();
    menu->btnSubMenu_tap(1);
    driver.runUntilIdle();
    ASSERT_TRUE(driver.visibleAlert()) << "the version alert";
    ASSERT_NE(driver.keyWindow(), app->window());

    driver.advance(2); // the background refresh hears that the login expired
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    while (driver.visibleAlert())
        driver.tapAlertButton(0);
    driver.advance(1);
    expectThePasscodeScreenInFront();
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// Away for eleven minutes while a form's command still runs (its answer trickles in, a character a
// minute): the lock takes the form's loading overlay with it, and the answer that comes later reaches
// no screen, so nothing shows over the passcode screen, even while the old screens live on.
TEST_F(WindowRootTest, ALockWithACommandUnderWayLeavesThePasscodeScreenUncoveredAndTheLateAnswerUnheard) {
    const std::string answer = "vrs0vrs.current~5.96~|5.96|";
    ScriptedReply trickle;
    trickle.respondAt(platform::seconds(1), 200);
    for (std::size_t i = 0; i < answer.size(); ++i)
        trickle.dataAt(platform::seconds(60.0 * static_cast<double>(i + 1)), answer.substr(i, 1));
    trickle.finishAt(platform::seconds(60.0 * static_cast<double>(answer.size()) + 1));
    network->expect(request("vrs 5.96"), trickle);
    auto menu = enterMainMenu(false);
    auto form = std::dynamic_pointer_cast<BKAccountPasswordWithCardViewController>(
        platform::Storyboard::named("Storyboard_en")
            ->instantiateViewControllerWithIdentifier("accountPasswordWithCardViewController"));
    ASSERT_TRUE(form);
    menu->navigationController()->pushViewController(form, false);
    driver.advance(1);
    form->toggleMenu();
    driver.advance(1);
    form->btnSubMenu_tap(1);
    driver.advance(1);
    ASSERT_TRUE(testing_support::isCovered()) << "the version check is under way";
    // The old screens are not gone from memory: the test holds them, as anything might.

    driver.enterBackground();
    driver.advance(11 * 60);
    driver.enterForeground();
    EXPECT_FALSE(testing_support::isCovered());
    expectThePasscodeScreenInFront();

    driver.advance(60.0 * static_cast<double>(answer.size()));
    ASSERT_EQ(network->unmetExpectationCount(), 0u);
    EXPECT_TRUE(network->transfer(0)->hasEnded()) << "the answer came";
    EXPECT_FALSE(driver.visibleAlert())
        << "the late answer shows nothing: " << driver.visibleAlert()->message;
    EXPECT_FALSE(testing_support::isCovered());
    expectThePasscodeScreenInFront();
}

} // namespace
} // namespace window_root_test
