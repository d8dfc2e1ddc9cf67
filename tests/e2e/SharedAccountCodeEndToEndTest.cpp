// A customer with twelve current accounts, against the local HTTPS test bank: the bank's list names each
// account by its type letter and its place modulo ten, so her 11th and 12th accounts hold the codes of her
// 1st and 2nd ("j1", "j2"). A balance, a statement or a transfer from any of those four sends nothing and
// tells her why, in the words of the shipped table; from an account whose code is its own they go as they
// always did. An earlier order from "j1" asks no question about an order of another account.
#include "accounts/BKAccountBalanceViewController.h"
#include "accounts/BKAccountBillsViewController.h"
#include "accounts/BKBillReceiptTableViewController.h"
#include "banking/BKAccountPasswordFormViewController.h"
#include "core/model/Account.h"
#include "core/orders/BKOrderState.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewController.h"
#include "testing/OrderNotesTestPeer.h"
#include "testing/ShippedStrings.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "transfers/BKTransferToAccountViewController.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace shared_account_code_end_to_end_test {
namespace {

using OwnAccountForm = BKTransferToAccountViewController;
using PasswordForm = BKAccountPasswordFormViewController;

constexpr const char* kLalehMobile = "989171110004";

// Laleh's accounts in the order of her list: the n-th is kAccounts[n - 1].
const std::vector<std::string> kAccounts = {
    "0100771102008", "0100771103006", "0100771104004", "0100771105002", "0100771106000", "0100771107009",
    "0100771108007", "0100771109005", "0100771110006", "0100771111004", "0100771112002", "0100771113000"};
// Where her transfers go: her 5th account.
const std::string kDestination = kAccounts[4];

// The 1st and the 11th share "j1", the 2nd and the 12th "j2"; the 3rd to the 10th hold codes of their own.
constexpr std::size_t kSharing[] = {11, 12, 1, 2};
constexpr std::size_t kOwnCode[] = {3, 10};

class SharedAccountCodeEndToEndTest : public SaraLoggedInTest {
protected:
    Customer customer() const override { return {kLalehMobile, "L3h8Pw61", "Laleh4720x"}; }

    static const std::string& number(std::size_t place) { return kAccounts[place - 1]; }
    std::string password(std::size_t place) {
        return bank.bank().data().findAccount(number(place))->password;
    }

    // The account row at `row` of `table` opens the picker, which lists all twelve: she scrolls to the
    // account numbered `account` and takes it.
    void pickAmongMany(const std::shared_ptr<platform::TableView>& table, platform::IndexPath row,
                       const std::string& account) {
        const auto screen = driver.visibleScreen();
        driver.tapRow(table, row);
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<platform::TableViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker && picker->className() == "BKAccountManagementViewController")
            << ::testing::PrintToString(driver.navigationStack());
        ASSERT_EQ(picker->tableView()->numberOfRowsInSection(0), 12) << "every account stays listed";
        for (int r = 0; r < 12 && !platform::findViewShowingText(account); ++r)
            platform::bringRowIntoView(*picker->tableView(), {0, r});
        driver.tapText(account);
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen(), screen);
    }

    // The account-and-password form of the account services' tile `tileKey`, from the main menu: she picks
    // the account at `place`, types its password and taps the send row.
    std::shared_ptr<platform::ViewController> sendPasswordForm(const char* tileKey, std::size_t place) {
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        openTile(tileKey);
        auto form = std::dynamic_pointer_cast<PasswordForm>(driver.visibleScreen());
        EXPECT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
        if (!form)
            return nullptr;
        pickAmongMany(form->tableView(), {PasswordForm::kAccountSection, 0}, number(place));
        typeIntoRow(*form, {PasswordForm::kPasswordSection, 0}, password(place));
        driver.tapRow(form->tableView(), {PasswordForm::kSendSection, 0});
        return form;
    }

    // The own-account transfer of `amount` from the account at `place` to her 5th account, from the main
    // menu: the transfer sheet's second item, then the form's send row.
    std::shared_ptr<platform::ViewController> sendOwnTransfer(std::size_t place, const std::string& amount) {
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        driver.tapText(text("MESSAGECOMMAND_CT_TITLE"));
        driver.advance(1.0);
        EXPECT_TRUE(driver.visibleAlert()) << "the transfer sheet is shown";
        if (!driver.visibleAlert())
            return nullptr;
        driver.tapAlertButton(1);
        driver.advance(platform::kPushTransitionDuration);
        auto form = std::dynamic_pointer_cast<OwnAccountForm>(driver.visibleScreen());
        EXPECT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
        if (!form)
            return nullptr;
        pickAmongMany(form->tableView(), {BKSourceAccountFormViewController::kAccountSection, 0},
                      number(place));
        typeIntoRow(*form, {OwnAccountForm::kFieldSection, OwnAccountForm::kPasswordTag}, password(place));
        typeIntoRow(*form, {OwnAccountForm::kFieldSection, OwnAccountForm::kAmountTag}, amount);
        typeIntoRow(*form, {OwnAccountForm::kFieldSection, OwnAccountForm::kDestinationTag}, kDestination);
        driver.tapRow(form->tableView(), {OwnAccountForm::kSendSection, 0});
        return form;
    }

    // The form of `screen` is on top with one alert in the shipped words saying why nothing went: she
    // closes it, and neither a request nor a booking nor a note of an order was made since `requests`.
    void expectToldNothingWent(const std::shared_ptr<platform::ViewController>& screen, std::size_t requests,
                               std::size_t notes) {
        ASSERT_TRUE(screen);
        driver.advance(1);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "she is told";
        EXPECT_EQ(alert->message, testing_support::shippedWords("ACCOUNT_CODE_SHARED_NOTHING_SENT"));
        driver.tapAlertButton(0);
        driver.advance(1);
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_EQ(driver.visibleScreen(), screen);
        EXPECT_EQ(bank.bank().requests().size(), requests) << "nothing left the device";
        EXPECT_TRUE(bank.bank().bookings().empty());
        EXPECT_LE(noteCount(), notes) << "no order was noted";
    }

    static std::size_t noteCount() {
        return BKOrderNotesTestPeer::noteCount(*BKUtility::sharedUtility().managedObjectContext());
    }

    // The last request the bank received, as the command line after the signed-in part.
    std::string lastCommandLine() {
        const auto requests = bank.bank().requests();
        if (requests.empty())
            return {};
        const std::string& body = requests.back();
        const auto at = body.find("&msg=");
        return at == std::string::npos ? body : body.substr(at + 5, body.rfind('|') - at - 5);
    }

    void home() {
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        driver.runUntilIdle();
    }
};

TEST_F(SharedAccountCodeEndToEndTest, NothingLeavesOnACodeTwoOfHerAccountsShareAndTheOthersWorkAsBefore) {
    for (const char* key : {"MESSAGECOMMAND_BAL_TITLE", "MESSAGECOMMAND_TRN_TITLE", "transfer"}) {
        const std::string service = key;
        SCOPED_TRACE(service);
        const auto send = [&](std::size_t place) {
            return service == "transfer" ? sendOwnTransfer(place, std::to_string(1000 + place))
                                         : sendPasswordForm(key, place);
        };
        for (const std::size_t place : kSharing) {
            SCOPED_TRACE("account " + std::to_string(place));
            const std::size_t requests = bank.bank().requests().size();
            const std::size_t noted = noteCount();
            const auto screen = send(place);
            ASSERT_NO_FATAL_FAILURE(expectToldNothingWent(screen, requests, noted));
            home();
        }
        for (const std::size_t place : kOwnCode) {
            SCOPED_TRACE("account " + std::to_string(place));
            const auto screen = send(place);
            ASSERT_TRUE(screen);
            ASSERT_TRUE(env.runUntil([&] {
                return driver.visibleScreen() != screen || driver.visibleAlert();
            })) << "no answer from the bank";
            driver.advance(platform::kPushTransitionDuration);
            const std::string code = "j" + std::to_string(place % 10);
            const std::string sent = lastCommandLine();
            if (service == "transfer") {
                EXPECT_EQ(sent, "tn0 " + password(place) + " " + code + " " + kDestination + " " +
                                    std::to_string(1000 + place) + " -");
                EXPECT_EQ(bank.bank().bookingsOf(number(place)), 1u);
                readWhatTellsHer();
            } else {
                EXPECT_EQ(sent, std::string(service == "MESSAGECOMMAND_BAL_TITLE" ? "bal " : "trn ") +
                                    password(place) + " " + code);
            }
            if (service == "MESSAGECOMMAND_TRN_TITLE") {
                EXPECT_TRUE(
                    std::dynamic_pointer_cast<BKBillReceiptTableViewController>(driver.visibleScreen()))
                    << ::testing::PrintToString(driver.navigationStack());
            } else {
                const auto alert = driver.visibleAlert();
                ASSERT_TRUE(alert);
                EXPECT_NE(alert->message.find(number(place)), std::string::npos)
                    << "the bank answered of the account she chose: " << alert->message;
                driver.tapAlertButton(0);
            }
            home();
        }
    }
}

// A transfer from "j1" whose outcome was lost, sent when the code named her 1st account alone: the same
// money from her 11th, which holds "j1" now, is refused without asking whether it is that order again, and
// the same money from her 3rd is another account's, so it goes without a question.
TEST_F(SharedAccountCodeEndToEndTest, AnEarlierOrderOfTheCodeAsksNoQuestionAboutAnotherAccount) {
    const auto earlier = BKOrderNotesTestPeer::noteOrderLeaving("BKTransferToMyAccountService",
                                                                {"j1", kDestination, "700000"}, false);
    ASSERT_TRUE(earlier);
    BKOrderNotesTestPeer::settle(*earlier, BKOrderState::Unknown, BKOrderCause::ConnectionBroke);

    const std::size_t requests = bank.bank().requests().size();
    const auto screen = sendOwnTransfer(11, "700000");
    ASSERT_NO_FATAL_FAILURE(expectToldNothingWent(screen, requests, 1));
    home();

    const auto other = sendOwnTransfer(3, "700000");
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer";
    EXPECT_EQ(driver.visibleAlert()->message.rfind("An order like this one", 0), std::string::npos)
        << "no like-order question: " << driver.visibleAlert()->message;
    EXPECT_EQ(bank.bank().bookingsOf(number(3)), 1u);
    EXPECT_EQ(lastCommandLine(), "tn0 " + password(3) + " j3 " + kDestination + " 700000 -");
}

} // namespace
} // namespace shared_account_code_end_to_end_test
