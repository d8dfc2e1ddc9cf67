/*
 * Drives the application through a testing Driver over a simulated environment: it launches the
 * app, sends it to the background and back while advancing simulated time, and checks the
 * navigation stack, the view tree, where a tap lands and how alerts are shown and answered. Each
 * test gets a fresh environment and driver.
 */
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/services/AlertPresenter.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/ViewTreeDump.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace launch_test {
namespace {

class LaunchTest : public ::testing::Test {
protected:
    // Declared before driver, whose initializer takes it: members are built in declaration order.
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_F(LaunchTest, AFreshInstallOpensTheWelcomeScreen) {
    driver.launchApplication();
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKInitialSettingsWelcomeViewController"}));
    testing_support::expectViewTreeMatches(*driver.keyWindow(), "app/launch_welcome_phone");
}

TEST_F(LaunchTest, AReturningCustomerIsLockedAgainAfterTenMinutesAway) {
    driver.launchApplication();
    BKUtility::sharedUtility().setCode("U1");
    driver.enterBackground();
    // Nine minutes away keeps the welcome screen and eleven, below, brings the passcode screen, so
    // with a code set the lock falls between the two.
    driver.advance(9 * 60);
    driver.enterForeground();
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKInitialSettingsWelcomeViewController"}));

    driver.enterBackground();
    driver.advance(11 * 60);
    driver.enterForeground();
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKPassCodeViewController"}));
}

TEST_F(LaunchTest, WithoutAUserCodeAnHourAwayStartsTheRegistrationAgain) {
    driver.launchApplication();
    driver.enterBackground();
    driver.advance(59 * 60);
    driver.enterForeground();
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKInitialSettingsWelcomeViewController"}));

    driver.enterBackground();
    // One second past the hour, against 59 minutes above, is what brings back the mobile-number
    // screen.
    driver.advance(60 * 60 + 1);
    driver.enterForeground();
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKMobileViewController"}));
}

// Fatal-failure checks may only reach statics.
testing_support::Driver* gDriver = nullptr;
std::shared_ptr<platform::View> gTarget;

TEST_F(LaunchTest, ATapThatAnotherViewWouldReceiveFailsTheTest) {
    driver.launchApplication();
    gDriver = &driver;
    gTarget = driver.findText(BKLocalizedString("APPLICTION_UI_WELCOME"));
    ASSERT_TRUE(gTarget);
    // A view covering the whole window, added last so it lies on top, takes the tap meant for the
    // welcome text.
    auto cover = platform::View::make(driver.keyWindow()->bounds());
    driver.keyWindow()->addSubview(cover);
    EXPECT_FATAL_FAILURE(gDriver->tap(gTarget), "would reach View");
    // Cleared so the statics hold neither the view nor a pointer to this test's driver once it
    // ends.
    gTarget.reset();
    gDriver = nullptr;
}

TEST(LaunchAlertTest, TheCoresAlertsAppearOnScreenAndAnswerTheirButton) {
    testing_support::TestEnvironment env;
    testing_support::Driver driver(env);
    driver.launchApplication();
    int answered = -1;
    platform::AlertPresenter::shared().present({"Title", "Message", {"OK", "Other"}, [&](std::size_t index) {
                                                    answered = static_cast<int>(index);
                                                }});
    auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Title");
    EXPECT_EQ(alert->buttonTitles, (std::vector<std::string>{"OK", "Other"}));
    // Index 1 is the second title; the callback gets that index and the alert is then dismissed.
    driver.tapAlertButton(1);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(driver.visibleAlert());
}

} // namespace
} // namespace launch_test
