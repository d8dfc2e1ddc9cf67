// Sara erases what the bank keeps for her mobile banking, against the local HTTPS test bank: from the
// settings' erase row she picks her rial account, types its password and sends; the bank's confirmation
// stands in an alert over the settings, the device keeps no account, and the bank lists none either.
#include "accounts/BKAccountManagementViewController.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "settings_info/BKEraseAllServerDataViewController.h"
#include "settings_info/BKSettingViewController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace erase_server_data_end_to_end_test {
namespace {

using Screen = BKEraseAllServerDataViewController;

// Tapped by its shown text in the account list, so it must match one of Sara's accounts exactly as
// that list displays it.
constexpr const char* kRialAccount = "0100123456000";

class EraseServerDataEndToEndTest : public SaraLoggedInTest {
protected:
    // Counts every stored Account through a fetch of the entity with no predicate, no sort and a
    // limit of 0, so the count covers all rows.
    std::size_t accountsOnTheDevice() {
        platform::Error error;
        return BKUtility::sharedUtility().managedObjectContext()->countForFetchRequest(
            {Account::kEntityName, std::nullopt, {}, 0}, &error);
    }
};

TEST_F(EraseServerDataEndToEndTest, SaraErasesHerServerDataAndTheDeviceForgetsHerAccounts) {
    // Starting with at least two accounts means the final count of zero shows that all of them
    // went, not only the chosen one.
    ASSERT_GT(accountsOnTheDevice(), 1u);
    openTile("APPLICATION_UI_SETTINGSERVICE");
    auto settings = std::dynamic_pointer_cast<platform::TableViewController>(driver.visibleScreen());
    ASSERT_TRUE(settings) << ::testing::PrintToString(driver.navigationStack());
    driver.tapRow(settings->tableView(),
                  {BKSettingViewController::kSecuritySection, BKSettingViewController::kEraseRow});
    driver.advance(platform::kPushTransitionDuration);
    auto form = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
    ASSERT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
    // Lays the table out so its rows exist before one is tapped.
    form->tableView()->layoutIfNeeded();

    // The account row pushes the account list, and tapping an account there returns to this form,
    // as the check on the visible screen below requires.
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_TRUE(std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen()));
    driver.tapText(kRialAccount);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);
    ASSERT_TRUE(form->selectedAccount());
    // Lays the table out again after the return, so the password cell can be found by its tag.
    form->tableView()->layoutIfNeeded();
    auto password = form->fieldWithTag(Screen::kPasswordTag);
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSecureTextEntry());
    driver.tap(password);
    driver.type("7391");

    driver.tapRow(form->tableView(), {Screen::kSendSection, 0});
    // The bank's answer to the erase comes as an alert over the screen rather than as a new
    // screen.
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    const auto alert = driver.visibleAlert();
    EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    const std::string confirmation = BKLocalizedString("rmd.a");
    // Only the text before the %@ placeholder is compared, since the rest is filled in from the
    // answer; with no %@, find gives npos and the whole string is compared.
    EXPECT_EQ(alert->message.substr(0, confirmation.find("%@")),
              confirmation.substr(0, confirmation.find("%@")));
    EXPECT_FALSE(testing_support::isCovered());
    // The last request is "rmd" with the typed password followed by more fields.
    EXPECT_NE(bank.bank().requests().back().find("&msg=rmd 7391 "), std::string::npos);
    driver.tapAlertButton(0);
    // Dismissing the alert leaves the settings on top, with the erase form gone.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), settings) << "back to the settings";
    EXPECT_EQ(accountsOnTheDevice(), 0u);
    const auto data = bank.bank().data();
    // The bank side is checked too: no account it keeps belongs to Sara's mobile number.
    EXPECT_TRUE(std::none_of(data.accounts.begin(), data.accounts.end(), [](const auto& account) {
        return account.ownerMobile == std::string(sara::kMobile);
    })) << "the bank forgot them too";
}

} // namespace
} // namespace erase_server_data_end_to_end_test
