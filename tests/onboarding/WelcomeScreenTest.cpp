/*
 * Drives the onboarding welcome screens through the test driver. A first launch must show the
 * welcome screen alone, with no drop-down menu. Its first row must swap the whole root navigation
 * for the mobile-number screen in registration mode. The second style, loaded from the language
 * storyboard, must show an underlined light-grey initial-settings link. Tapping that link starts a
 * one-second cube transition, after which the settings screen sits pushed above the welcome
 * screen.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "onboarding/BKInitialSettingsWelcomeViewController_Style2.h"
#include "onboarding/BKMobileViewController.h"
#include "platform/view/Application.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/Layer.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "ui/BKTheme.h"

namespace welcome_screen_test {
namespace {

TEST(WelcomeScreenTest, AFirstStartWelcomesAndItsRowReplacesTheNavigationByTheMobileNumberScreen) {
    testing_support::TestEnvironment env;
    testing_support::Driver driver(env);
    driver.launchApplication();
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKInitialSettingsWelcomeViewController"});
    auto welcome = std::dynamic_pointer_cast<BKTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(welcome);
    EXPECT_FALSE(welcome->imgmenu()) << "no drop-down menu";
    // Keeping the first root navigation controller lets the test tell a push (same controller,
    // deeper stack) from a replacement (a new controller whose stack holds one screen), and only a
    // replacement leaves Back unable to return to the welcome screen.
    const auto firstNavigation = driver.rootNavigationController();

    // Index path {0, 0} is section 0, row 0, the welcome table's first row.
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
    ASSERT_TRUE(link->underlineColor());
    // The checks pin red at 2/3 within 1e-9 and blue equal to red; green is not checked.
    EXPECT_NEAR(link->underlineColor()->red(), 2.0 / 3.0, 1e-9) << "light grey";
    EXPECT_EQ(link->underlineColor()->red(), link->underlineColor()->blue());
    EXPECT_EQ(link->text(), BKLocalizedString("APPLICTION_UI_INITIAL_SETTINGS_BUTTON_TITLE"));

    driver.tap(link);
    const auto navigation = driver.rootNavigationController();
    // The animation is read by the key "cube" before the clock moves, so the tap itself must
    // install it on the navigation view's layer.
    const auto cube = navigation->view()->layer().animationForKey("cube");
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->type, "cube");
    EXPECT_EQ(cube->subtype, "fromLeft");
    EXPECT_EQ(cube->duration, 1.0);
    EXPECT_EQ(cube->timing, platform::AnimationCurve::EaseInOut);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    // Advancing the clock by the animation's 1.0 duration lets the transition finish before the
    // stack is read.
    driver.advance(1);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKInitialSettingsWelcomeViewController_Style2", "ViewController"}));
}

} // namespace
} // namespace welcome_screen_test
