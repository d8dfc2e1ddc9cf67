// A returning customer's road into the main menu against the local HTTPS test bank: the passcode
// screen logs in, the window flips to the main menu, the menu refreshes the account list in the
// background over the real transport, and every tile opens its built screen.
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/StandInScreen.h"
#include "testing/StoredAccounts.h"
#include "testing/TestEnvironment.h"
#include "ui/BKMainViewController.h"

#include <functional>
#include <gtest/gtest.h>

namespace main_menu_end_to_end_test {
namespace {

TEST(MainMenuEndToEndTest, AReturningCustomerLogsInAndEveryTileOpensItsScreen) {
    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    testing_support::Driver driver(env);

    // A customer registered in an earlier run.
    driver.launchAfterEarlierRun([](BKUtility& utility) {
        utility.setLanguage(1);
        utility.setMobileNumber("989121110001");
        utility.setCode("Q7m2Kd83");
    });
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    ASSERT_EQ(testing_support::storedAccountCount(), 0u);

    driver.tap(driver.findView([](const platform::View& view) { return view.className() == "TextField"; }));
    driver.type("Sara5820x");
    driver.tapText("Log in");
    // The login crosses real threads too; wait for the flip to the main menu.
    env.runUntil(
        [&] { return driver.navigationStack() == std::vector<std::string>{"BKMainViewController"}; });
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});

    // The background refresh crosses real threads; wait for the rows with a bounded deadline.
    env.runUntil([&] { return testing_support::storedAccountCount() > 0; });
    EXPECT_GT(testing_support::storedAccountCount(), 0u);
    EXPECT_EQ(bank.bank().requests(),
              (std::vector<std::string>{"mobile=989121110001&user=Q7m2Kd83&msg=lgn Sara5820x",
                                        "mobile=989121110001&user=Q7m2Kd83&msg=lif|4.0"}));
    EXPECT_FALSE(driver.visibleAlert());

    const std::vector<std::pair<std::string, std::string>> tiles = {
        {"Account services", "BKAccountServicesViewController"},
        {"Card services", "BKCardServicesViewController"},
        {"Cheques, loans and insurance", "BKChequeServiceViewController"},
        {"Other services", "BKOtherServiceViewController"},
        {"Inbox", "BKMessageViewController"},
        {"Account management", "BKAccountViewController"},
        {"Settings", "BKSettingViewController"},
    };
    for (const auto& [title, screen] : tiles) {
        driver.tapText(title);
        driver.advance(1.0 + platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKMainViewController", screen}))
            << title;
        const auto top = driver.visibleScreen();
        ASSERT_TRUE(top) << title;
        EXPECT_FALSE(testing_support::isStandInScreen(*top)) << title << ": a built screen, not its stand-in";
        driver.rootNavigationController()->popViewControllerAnimated(false);
        driver.runUntilIdle();
    }
}

} // namespace
} // namespace main_menu_end_to_end_test
