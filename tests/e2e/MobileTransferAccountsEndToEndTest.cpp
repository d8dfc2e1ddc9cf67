// A returning customer registers an account for transfers to her mobile number and allows another to
// receive them, from the account settings menu, against the local HTTPS test bank.
#include "accounts/BKAccountManagementViewController.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileViewController.h"
#include "mobile_qr_transfers/BKTransferToMobilePermissionViewController.h"
#include "platform/foundation/Format.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/StoredAccounts.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mobile_transfer_accounts_end_to_end_test {
namespace {

using testing_support::TextEntry;
using testing_support::textFieldAt;
using testing_support::typeInto;

// The rial account that the permission step picks by tapping its number in the account picker; its
// password here is 7391.
constexpr const char* kRialAccount = "0100123456000";
// The savings account registered for transfers to Sara's mobile number, typed with password 2846.
constexpr const char* kSavingsAccount = "0200001001009";

class MobileTransferAccountsEndToEndTest : public SaraLoggedInTest {
protected:
    // Taps the send row and waits for the alert that answers: its message, the alert closed.
    std::string sendAndRead(const std::shared_ptr<platform::TableView>& table, int sendSection) {
        // Sends what the form holds in its fields at the moment of the tap, so a second call
        // resends the same input.
        driver.tapRow(table, {sendSection, 0});
        // A missing answer returns a marker string instead of failing here, so the caller's
        // EXPECT_EQ shows it and the test goes on.
        if (!env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            return "<no answer from the bank>";
        // The message is copied before tapping button 0, because closing the alert leaves nothing
        // visible to read.
        const std::string message = driver.visibleAlert()->message;
        driver.tapAlertButton(0);
        return message;
    }

    bool receivesTransfersToHerNumber(const std::string& account) {
        // A fresh snapshot of the bank's data on each call, so the check sees the registrations
        // made so far.
        const auto data = bank.bank().data();
        return std::any_of(
            data.mobileReceivingAccounts.begin(), data.mobileReceivingAccounts.end(),
            [&](const auto& r) { return r.mobile == sara::kMobile && r.accountNumber == account; });
    }
};

TEST_F(MobileTransferAccountsEndToEndTest, SaraRegistersHerSavingsAndAllowsHerRialAccount) {
    // Counted before the registration to show afterwards that the stored account list did not grow
    // or shrink.
    const std::size_t herAccounts = testing_support::storedAccountCount();

    openTile("APPLICATION_UI_ACCOUNTMANAGEMENTSERVICE");
    // The second tile is looked up inside the account settings menu that the first tile opened.
    openTile("MESSAGECOMMAND_REP_TITLE");
    auto form = std::dynamic_pointer_cast<BKTransferAccountsToMobileViewController>(driver.visibleScreen());
    ASSERT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(form->title(), BKLocalizedString("MESSAGECOMMAND_REP_TITLE"));
    // Precondition: the savings account is not yet linked, so the later true comes from this send
    // alone.
    ASSERT_FALSE(receivesTransfersToHerNumber(kSavingsAccount));
    typeInto(driver,
             textFieldAt(*form->tableView(), BKTransferAccountsToMobileViewController::kAccountNumberTag),
             kSavingsAccount, TextEntry::Typed);
    typeInto(driver, textFieldAt(*form->tableView(), BKTransferAccountsToMobileViewController::kPasswordTag),
             "2846", TextEntry::Typed);

    const auto send = [&] {
        return sendAndRead(form->tableView(), BKTransferAccountsToMobileViewController::kSendSection);
    };
    EXPECT_EQ(send(), BKLocalizedString("acc.lif"));
    EXPECT_TRUE(receivesTransfersToHerNumber(kSavingsAccount));
    // The registration changes the bank's mobile-receiving list, not the accounts stored on the
    // device.
    EXPECT_EQ(testing_support::storedAccountCount(), herAccounts) << "her list, as the bank sent it";
    const std::string duplicate = "rep.duplicate.mobile.nos";
    // The same fields sent again make the bank refuse a duplicate; the expected text is the
    // localized template filled with its own key.
    EXPECT_EQ(send(), platform::formatTemplate(BKLocalizedString(duplicate), {duplicate}));
    EXPECT_FALSE(testing_support::isCovered());

    // Back on the settings menu, the permission for her rial account, chosen in the picker.
    driver.rootNavigationController()->popViewControllerAnimated(true);
    // The pop is animated, so the clock is advanced before the next tile is tapped on the menu.
    driver.advance(platform::kPushTransitionDuration);
    openTile("MESSAGECOMMAND_TMP_TITLE");
    auto permission =
        std::dynamic_pointer_cast<BKTransferToMobilePermissionViewController>(driver.visibleScreen());
    ASSERT_TRUE(permission) << ::testing::PrintToString(driver.navigationStack());
    // The account row pushes the account picker; tapping an account number there pops back to this
    // same form instance.
    driver.tapRow(permission->tableView(), {BKAccountPasswordFormViewController::kAccountSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_TRUE(std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen()));
    driver.tapText(kRialAccount);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), permission);
    // The password field is found with kPasswordSection passed as its tag.
    typeInto(driver,
             textFieldAt(*permission->tableView(), BKAccountPasswordFormViewController::kPasswordSection),
             "7391", TextEntry::Typed);
    const auto allow = [&] {
        return sendAndRead(permission->tableView(), BKAccountPasswordFormViewController::kSendSection);
    };
    EXPECT_EQ(allow(), BKLocalizedString("tmp.done"));
    // A second send with the untouched form reaches the bank again, which answers that the
    // permission already exists.
    EXPECT_EQ(allow(), BKLocalizedString("tmp.already")) << "the form keeps the account and the password";
    // One entry only: the repeated request added no second permission for the rial account.
    EXPECT_EQ(bank.bank().data().mobileTransferPermissions, std::vector<std::string>{kRialAccount});
}

} // namespace
} // namespace mobile_transfer_accounts_end_to_end_test
