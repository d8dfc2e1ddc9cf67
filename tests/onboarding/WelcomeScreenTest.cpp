#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "onboarding/BKInitialSettingsWelcomeViewController_Style2.h"
#include "onboarding/BKMobileViewController.h"
#include "onboarding/BKPassCodeViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/view/Application.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/Layer.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/LocalBankSession.h"
#include "ui/BKTheme.h"

#include <chrono>
#include <functional>
#include <thread>

namespace {

TEST(WelcomeScreenTest, AFirstStartWelcomesAndItsRowReplacesTheNavigationByTheMobileNumberScreen) {
    testing_support::TestEnvironment env;
    testing_support::Driver driver(env);
    driver.launchApplication();
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKInitialSettingsWelcomeViewController"});
    auto welcome = std::dynamic_pointer_cast<BKTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(welcome);
    EXPECT_FALSE(welcome->imgmenu()) << "no drop-down menu";
    const auto firstNavigation = driver.rootNavigationController();

    driver.tapRow(welcome->tableView(), {0, 0});
    EXPECT_NE(driver.rootNavigationController(), firstNavigation)
        << "the welcome screen cannot be reached back";
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMobileViewController"});
    auto mobile = std::dynamic_pointer_cast<BKMobileViewController>(driver.visibleScreen());
    ASSERT_TRUE(mobile);
    EXPECT_EQ(mobile->MobileType(), BKMobileViewController::kMobileTypeRegistration);
}

class WelcomeStyleTest : public ScreenTest {};

TEST_F(WelcomeStyleTest, TheSecondWelcomeStyleTurnsLikeACubeToAPlainScreen) {
    auto welcome = std::dynamic_pointer_cast<BKInitialSettingsWelcomeViewController_Style2>(
        platform::Storyboard::named(BKLanguageStoryboardName())
            ->instantiateViewControllerWithIdentifier("welcomeViewController_Style2"));
    ASSERT_TRUE(welcome);
    driver.showScreen(welcome);
    ASSERT_TRUE(welcome->imgV());
    EXPECT_TRUE(welcome->imgV()->isUserInteractionEnabled());
    const auto link = welcome->initialSettingsLink();
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->isUnderlined());
    EXPECT_EQ(link->text(), BKLocalizedString("APPLICTION_UI_INITIAL_SETTINGS_BUTTON_TITLE"));

    driver.tap(link);
    const auto navigation = driver.rootNavigationController();
    const auto cube = navigation->view()->layer().animationForKey("cube");
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->type, "cube");
    EXPECT_EQ(cube->subtype, "fromLeft");
    EXPECT_EQ(cube->duration, 1.0);
    EXPECT_EQ(cube->timing, platform::AnimationCurve::EaseInOut);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    driver.advance(1);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKInitialSettingsWelcomeViewController_Style2", "ViewController"}));
}

// A new customer's first run through the screens against the local HTTPS test bank: the welcome row,
// the mobile number, the code the bank "sent by SMS", and the passcode screen asking for a new passcode.
class FirstRunThroughTheScreensTest : public ::testing::Test {
protected:
    // Runs the main loop until `done` holds, for at most 20 s of real time; real threads carry the
    // transfers.
    bool waitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            env.runLoop().runUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    std::string topScreen() const {
        const auto stack = driver.navigationStack();
        return stack.empty() ? std::string() : stack.back();
    }

    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    testing_support::Driver driver{env};
};

TEST_F(FirstRunThroughTheScreensTest, ANewNumberReachesThePasscodeScreenInCreationMode) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    const std::string mobile = "989120000077";
    driver.launchApplication();
    auto welcome = std::dynamic_pointer_cast<BKTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(welcome);
    driver.tapRow(welcome->tableView(), {0, 0});
    driver.advance(1);

    auto mobileScreen = std::dynamic_pointer_cast<BKMobileViewController>(driver.visibleScreen());
    ASSERT_TRUE(mobileScreen);
    driver.type("09120000077");
    driver.tapRow(mobileScreen->tableView(), {1, 0});
    ASSERT_TRUE(waitFor([&] { return topScreen() == "BKVerifyViewController"; })) << topScreen();
    driver.advance(1);
    EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), mobile);

    const auto code = bank.bank().lastVerificationCode(mobile);
    ASSERT_TRUE(code) << "the bank sent no verification code";
    auto verify = std::dynamic_pointer_cast<BKVerifyViewController>(driver.visibleScreen());
    ASSERT_TRUE(verify);
    ASSERT_TRUE(verify->codeField()->isEditing());
    driver.type(*code);
    driver.tapRow(verify->tableView(), {1, 0});
    ASSERT_TRUE(waitFor([&] { return topScreen() == "BKPassCodeViewController"; })) << topScreen();
    driver.advance(1);

    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMobileViewController", "BKVerifyViewController",
                                        "BKPassCodeViewController"}));
    EXPECT_EQ(BKPassCodeViewController::currentMode(), BKPassCodeViewController::Mode::Creation);
    auto passcode = std::dynamic_pointer_cast<platform::TableViewController>(driver.visibleScreen());
    ASSERT_TRUE(passcode);
    EXPECT_EQ(passcode->tableView()->numberOfRowsInSection(0), 2) << "a new passcode and its confirmation";
    EXPECT_FALSE(driver.visibleAlert());

    const auto requests = bank.bank().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rfind("mobile=" + mobile + "&user=&msg=register+", 0), 0u) << requests[0];
    EXPECT_EQ(requests[1], "mobile=" + mobile + "&user=&msg=confirm+" + *code);
}

} // namespace
