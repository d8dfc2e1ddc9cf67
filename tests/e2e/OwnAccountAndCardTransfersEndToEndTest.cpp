// A returning customer moves money from the transfer sheet of the account services against the local
// HTTPS test bank: between two of her own accounts in one step, which ends in the bank's text, and
// from her account to a card of the bank, confirmed with her password, which ends in the receipt.
#include "accounts/BKAccountManagementViewController.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/TextDirection.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "transfers/BKTransferAccountToCardStepTwoViewController.h"
#include "transfers/BKTransferAccountToCardViewController.h"
#include "transfers/BKTransferToAccountViewController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace own_account_and_card_transfers_end_to_end_test {
namespace {

using OwnAccountForm = BKTransferToAccountViewController;
using CardForm = BKTransferAccountToCardViewController;
using CardConfirmation = BKTransferAccountToCardStepTwoViewController;
using Receipt = BKTransferReceiptTableViewController;

constexpr const char* kSaraRial = "0100123456000";
constexpr const char* kSaraSavings = "0200001001009";
constexpr const char* kSaraCard = "6045551012345670";

class OwnAccountAndCardTransfersEndToEndTest : public SaraLoggedInTest {
protected:
    // Main menu, account services, the transfer tile and the sheet's item `item`.
    template <typename Form> std::shared_ptr<Form> openForm(int item, const char* itemKey) {
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        driver.tapText(text("MESSAGECOMMAND_CT_TITLE"));
        driver.advance(1.0);
        const auto sheet = driver.visibleAlert();
        EXPECT_TRUE(sheet) << "the transfer sheet is shown";
        // A sheet with no more than `item` buttons gives nullptr rather than an out-of-range read.
        // The size is cast to int so that it is compared with the signed `item`.
        if (!sheet || static_cast<int>(sheet->buttonTitles.size()) <= item)
            return nullptr;
        // Checking the button's title guards against the sheet's order changing: item 1 is the
        // transfer to her own account and item 4 the transfer from account to card.
        EXPECT_EQ(sheet->buttonTitles[static_cast<std::size_t>(item)], text(itemKey));
        driver.tapAlertButton(item);
        driver.advance(platform::kPushTransitionDuration);
        // The cast gives nullptr when the pushed screen is not a `Form`; the callers test for it.
        return std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    }

    // The account row opens the picker (she has several accounts); the row of `number` answers.
    void chooseSource(BKSourceAccountFormViewController& form, const std::string& number) {
        driver.tapRow(form.tableView(), {BKSourceAccountFormViewController::kAccountSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        // The account row opens the picker only because she holds several accounts; with a single
        // account this ASSERT would fail.
        ASSERT_TRUE(std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen()));
        driver.tapText(number);
        driver.advance(platform::kPushTransitionDuration);
        // Callers wrap chooseSource in ASSERT_NO_FATAL_FAILURE, so that a failure inside it also
        // stops the test.
        ASSERT_TRUE(form.selectedAccount());
    }

    // Taps a send row and waits for the bank: another screen or an alert.
    void sendFrom(const std::shared_ptr<platform::ViewController>& screen, platform::IndexPath sendRow) {
        // The cast requires `screen` to be a BKTableViewController, whose table holds the send
        // row.
        auto table = std::dynamic_pointer_cast<BKTableViewController>(screen)->tableView();
        driver.tapRow(table, sendRow);
        // The shared pointer's identity tells a pushed screen apart; an alert over the same screen
        // ends the wait too.
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleScreen() != screen || driver.visibleAlert(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
    }

    std::string lastRequest() {
        const auto requests = bank.bank().requests();
        // An empty string if the bank has received nothing yet.
        return requests.empty() ? std::string() : requests.back();
    }

    static std::string signedIn(const std::string& command) {
        // For example, signedIn("tn0 …") gives "mobile=…&user=…&msg=tn0 …|4.0", the shape every
        // request in these tests has.
        return std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=" + command +
               "|4.0";
    }
};

TEST_F(OwnAccountAndCardTransfersEndToEndTest, SaraMovesRialsToHerSavingsAndReadsTheBanksText) {
    const std::int64_t rialBefore = balanceOf(kSaraRial);
    const std::int64_t savingsBefore = balanceOf(kSaraSavings);
    auto form = openForm<OwnAccountForm>(1, "APPLICATION_UI_TRANSFERTOMYACCOUNT");
    ASSERT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_NO_FATAL_FAILURE(chooseSource(*form, kSaraRial));
    // The password comes from the bank's own data set for this account, so the form and the
    // expected request use the same value.
    const auto password = bank.bank().data().findAccount(kSaraRial)->password;
    ASSERT_NO_FATAL_FAILURE(
        typeIntoRow(*form, {OwnAccountForm::kFieldSection, OwnAccountForm::kPasswordTag}, password));
    ASSERT_NO_FATAL_FAILURE(
        typeIntoRow(*form, {OwnAccountForm::kFieldSection, OwnAccountForm::kAmountTag}, "1000000"));
    ASSERT_NO_FATAL_FAILURE(
        typeIntoRow(*form, {OwnAccountForm::kFieldSection, OwnAccountForm::kDestinationTag}, kSaraSavings));
    // A transfer to her own account takes one step: the send ends in the bank's alert, with no
    // confirmation screen.
    ASSERT_NO_FATAL_FAILURE(sendFrom(form, {OwnAccountForm::kSendSection, 0}));

    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_NE(alert->message.find("1,000,000"), std::string::npos) << alert->message;
    // The tn0 request carries the password, j1, the destination, the amount and "-".
    EXPECT_EQ(lastRequest(), signedIn("tn0 " + password + " j1 " + kSaraSavings + " 1000000 -"));
    EXPECT_EQ(balanceOf(kSaraRial), rialBefore - 1000000);
    // The money leaves one account and arrives in the other in the same amount, 1,000,000.
    EXPECT_EQ(balanceOf(kSaraSavings), savingsBefore + 1000000);
    driver.tapAlertButton(0);
    // After the alert is closed the form is still on top with its values, so nothing is sent a
    // second time.
    EXPECT_EQ(driver.visibleScreen(), form) << "the form stays; it sends no second transfer";
    EXPECT_EQ(form->amount(), "1000000");
    // The send row is passed so that expectBookedOnceAndSpent can check the tn0 order against the
    // rial account.
    expectBookedOnceAndSpent({form, form->tableView(), {OwnAccountForm::kSendSection, 0}}, "tn0", kSaraRial,
                             kSaraRial);
}

TEST_F(OwnAccountAndCardTransfersEndToEndTest,
       SaraPaysHerCardFromHerAccountWithHerPasswordAndReadsTheReceipt) {
    // Item 4 of the transfer sheet opens the account-to-card form.
    auto form = openForm<CardForm>(4, "APPLICATION_UI_TRANSFERFROMACCOUNTTOCARD");
    ASSERT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_NO_FATAL_FAILURE(chooseSource(*form, kSaraRial));
    ASSERT_NO_FATAL_FAILURE(typeIntoRow(*form, {CardForm::kFieldSection, CardForm::kCardTag}, kSaraCard));
    ASSERT_NO_FATAL_FAILURE(typeIntoRow(*form, {CardForm::kFieldSection, CardForm::kAmountTag}, "2000000"));
    ASSERT_NO_FATAL_FAILURE(sendFrom(form, {CardForm::kSendSection, 0}));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto confirmation = std::dynamic_pointer_cast<CardConfirmation>(driver.visibleScreen());
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    // The confirmation names the card's owner and card as the bank's ct1 reply gave them.
    EXPECT_EQ(confirmation->destinationCardOwner(), "Sara Ahmadi");
    EXPECT_EQ(confirmation->destinationCardNumber(), kSaraCard);
    EXPECT_EQ(confirmation->tokenOrPin(), "2");

    const auto password = bank.bank().data().findAccount(kSaraRial)->password;
    // The password is typed on the confirmation, not on the form; it goes into ct2 only.
    ASSERT_NO_FATAL_FAILURE(typeIntoRow(*confirmation, {CardConfirmation::kPasswordSection, 0}, password));
    ASSERT_NO_FATAL_FAILURE(sendFrom(confirmation, {CardConfirmation::kSendSection, 0}));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    std::vector<std::string> values;
    for (int row = 0; row < Receipt::kRowCount; ++row) {
        auto field = testing_support::textFieldAt(*receipt->tableView(), {0, row});
        values.push_back(field ? field->text() : "<no row>");
    }
    // The receipt's masked account and card are compared in the form leftToRightRun gives them;
    // the amount is grouped as "2,000,000".
    EXPECT_EQ(values, (std::vector<std::string>{platform::leftToRightRun("********* 6000"),
                                                platform::leftToRightRun("************ 5670"), "Sara Ahmadi",
                                                "2,000,000", "7001", "1403/05/21"}));
    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 2u);
    // ct1 sends the card and the amount; ct2 adds the password, the source account and the
    // trailing "-".
    EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
              (std::vector<std::string>{
                  signedIn(std::string("ct1 j1 ") + kSaraCard + " 2000000"),
                  signedIn("ct2 " + password + " j1 " + kSaraRial + " " + kSaraCard + " 2000000 -")}));
    expectBookedOnceAndSpent({confirmation, confirmation->tableView(), {CardConfirmation::kSendSection, 0}},
                             "ct2", kSaraRial, kSaraRial);
}

// Same check as the loan test, but for the card order, whose confirmation needs only the password;
// the last argument is true here.
TEST_F(OwnAccountAndCardTransfersEndToEndTest, AnOrderToACardWhoseOutcomeIsUnknownAsksBeforeALikeOne) {
    const auto password = bank.bank().data().findAccount(kSaraRial)->password;
    const auto typeItsPassword = [&] {
        // An empty SendRow means the confirmation is not on top.
        auto confirmation = std::dynamic_pointer_cast<CardConfirmation>(driver.visibleScreen());
        if (!confirmation)
            return SendRow{};
        // Inside the lambda typeIntoRow is not wrapped in ASSERT_NO_FATAL_FAILURE, so a failure in
        // it is recorded but the lambda still returns the send row.
        typeIntoRow(*confirmation, {CardConfirmation::kPasswordSection, 0}, password);
        return SendRow{confirmation, confirmation->tableView(), {CardConfirmation::kSendSection, 0}};
    };
    expectALikeOrderAsksFirst(
        [&] {
            // The order is built through the same sheet item and values as the receipt test: the
            // rial account, her card and 2,000,000.
            auto form = openForm<CardForm>(4, "APPLICATION_UI_TRANSFERFROMACCOUNTTOCARD");
            if (!form)
                return SendRow{};
            chooseSource(*form, kSaraRial);
            typeIntoRow(*form, {CardForm::kFieldSection, CardForm::kCardTag}, kSaraCard);
            typeIntoRow(*form, {CardForm::kFieldSection, CardForm::kAmountTag}, "2000000");
            sendFrom(form, {CardForm::kSendSection, 0});
            return typeItsPassword();
        },
        {CardForm::kSendSection, 0}, typeItsPassword, kSaraRial, true);
}

} // namespace
} // namespace own_account_and_card_transfers_end_to_end_test
