// Sara deactivates her financial services from the settings' deactivation row, against the local HTTPS
// test bank. With her accounts on the device she authorises it by her rial account and its password;
// on a device that holds no account the same row asks for one of her cards, which she types into the
// saved-card list that hands it over grouped with "-", and its second password. Either way the bank's text
// stands in an alert over the unchanged form, the request carries the other pair as two empty fields, and the
// device keeps what it had.
#include "core/BKLocalization.h"
#include "core/commands/BKAccountList.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "settings_info/BKDeactiveFinancialServicesViewController.h"
#include "settings_info/BKSettingViewController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/StoredAccounts.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKSearchTableViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace deactivate_financial_services_end_to_end_test {
namespace {

using Screen = BKDeactiveFinancialServicesViewController;

constexpr const char* kRialAccount = "0100123456000";
const std::vector<std::string> kStack = {"BKMainViewController", "BKSettingViewController",
                                         "BKDeactiveFinancialServicesViewController"};

class DeactivateFinancialServicesEndToEndTest : public SaraLoggedInTest {
protected:
    // From the main menu through the settings' deactivation row.
    std::shared_ptr<Screen> openTheForm() {
        auto form = openSecuritySetting<Screen>(BKSettingViewController::kDeactivateRow);
        EXPECT_EQ(driver.navigationStack(), kStack);
        if (form)
            form->tableView()->layoutIfNeeded();
        return form;
    }

    void typePassword(Screen& form, const std::string& typed) {
        form.tableView()->layoutIfNeeded();
        auto field = form.fieldWithTag(Screen::kPasswordTag);
        ASSERT_TRUE(field);
        driver.tap(field);
        driver.type(typed);
    }

    // Sends, and checks the bank's answer over the form that stays; the request's fields after "dfs".
    void sendAndExpectTheBanksText(Screen& form, const std::string& fields) {
        driver.tapRow(form.tableView(), {Screen::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        const auto alert = driver.visibleAlert();
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, text("dfs.done"));
        EXPECT_FALSE(testing_support::isCovered());
        EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile + "&user=" +
                                                     sara::kUserCode + "&msg=dfs " + fields + "|4.0");
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        EXPECT_EQ(driver.navigationStack(), kStack) << "the form stays";
    }
};

TEST_F(DeactivateFinancialServicesEndToEndTest, SaraDeactivatesByHerAccount) {
    const std::size_t stored = testing_support::storedAccountCount();
    ASSERT_GT(stored, 1u);
    auto form = openTheForm();
    ASSERT_TRUE(form);
    ASSERT_FALSE(form->isCardMode());

    driver.tapRow(form->tableView(), {0, 0});
    driver.advance(platform::kPushTransitionDuration);
    driver.tapText(kRialAccount);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);
    ASSERT_TRUE(form->selectedAccount());
    typePassword(*form, "7391");

    sendAndExpectTheBanksText(*form, "  7391 j1");
    EXPECT_EQ(testing_support::storedAccountCount(), stored);
}

TEST_F(DeactivateFinancialServicesEndToEndTest, SaraDeactivatesByHerCardOnADeviceWithoutAccounts) {
    // The accounts leave the device only; the bank keeps them.
    ASSERT_TRUE(BKStoreAccountRows({}));
    auto form = openTheForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->isCardMode());

    auto card = form->fieldWithTag(Screen::kCardNumberTag);
    ASSERT_TRUE(card);
    driver.tap(card);
    driver.advance(platform::kModalTransitionDuration);
    auto list = std::dynamic_pointer_cast<platform::NavigationController>(form->presentedViewController());
    ASSERT_TRUE(list && std::dynamic_pointer_cast<BKSearchTableViewController>(list->topViewController()))
        << "the saved cards are offered first";
    driver.type("6045551012345670");
    driver.tapText(text("APPLICATION_UI_OK"));
    EXPECT_EQ(card->text(), "6045-5510-1234-5670") << "the list hands the card over grouped";
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);
    EXPECT_EQ(form->cardnumber(), "6045551012345670");
    typePassword(*form, "84625");

    sendAndExpectTheBanksText(*form, "84625 6045551012345670  ");
    EXPECT_EQ(testing_support::storedAccountCount(), 0u);
}

} // namespace
} // namespace deactivate_financial_services_end_to_end_test
