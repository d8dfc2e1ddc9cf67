// The confirmation of a transfer to another account as the customer sees it, drawn with the real
// fonts in both languages: the summary, the token kind chosen, the token typed and a settlement text.
#include "platform/media/Image.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "transfers/BKTransferToOtherConfirmation.h"
#include "transfers/BKTransferToOtherStepTwoViewController.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>

namespace transfer_confirmation_snapshot_test {
namespace {

// The texts this screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferToOtherStepTwoViewController_Title", {"Confirm transfer", "تأیید انتقال"}},
    {"APPLICATION_UI_STEP1PART1", {"Check the transfer.", "مشخصات انتقال را بررسی کنید."}},
    {"APPLICATION_UI_STEP1PART2_TOKEN", {"Confirm it with your token.", "با رمز توکن تأیید کنید."}},
    {"APPLICATION_UI_ACCOUNTNUMBER", {"Account number", "شماره حساب"}},
    {"APPLICATION_UI_RECEIPTNAME", {"Account holder", "صاحب حساب"}},
    {"APPLICATION_UI_DESTINATIONACCOUNTNUMBER", {"Destination account", "حساب مقصد"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_TOKEN", {"Token password", "رمز توکن"}},
    {"TOKEN01", {"Mobile app token", "توکن نرم‌افزاری همراه"}},
    {"APPLICATION_UI_SETTLEMENTID_OR_DESC", {"Settlement ID", "شناسه واریز"}},
    {"APPLICATION_UI_OPTIONAL", {"Optional", "اختیاری"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

// Fixture for the confirmation screen; beyond the shared snapshot fixture it only pins the texts,
// so a picture depends on the screen and the language parameter alone.
class TransferConfirmationSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    TransferConfirmationSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(TransferConfirmationSnapshotTest, TokenConfirmation) {
    // The screen comes from the language-specific instantiation; the cast yields null if that
    // identifier builds another type, and the assertion stops there.
    auto screen = std::dynamic_pointer_cast<BKTransferToOtherStepTwoViewController>(
        BKInstantiateLanguageScreen("transfertoothertwoViewController"));
    ASSERT_TRUE(screen);
    // The confirmation is handed to the screen before it is shown.
    BKTransferToOtherConfirmation values;
    values.accountNumber = "0100123456000";
    values.accountCode = "j1";
    values.destinationAccountNumber = "0100987654002";
    values.amount = BKAmount::fromDigits("5000000").value();
    values.tokenOrPin = "1";
    // The owner name follows the language parameter, so each picture shows it in its own script.
    values.destAccountOwner = english() ? "Reza Karimi" : "رضا کریمی";
    // Two token kinds are offered; the picker opened below is expected to list them, and its
    // second row is chosen.
    values.tokenArray = std::vector<std::string>{"05", "01"};
    screen->setConfirmation(std::move(values));
    driver.showScreen(screen);
    // The first password row opens the token-kind picker; advancing by the push duration lets it
    // arrive before the visible screen is read and cast.
    driver.tapRow(screen->tableView(), {BKTransferToOtherStepTwoViewController::kPasswordSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker);
    driver.tapRow(picker->tableView(), {0, 1});
    driver.advance(platform::kPushTransitionDuration);
    // The second password row takes the token typed next.
    driver.tapRow(screen->tableView(), {BKTransferToOtherStepTwoViewController::kPasswordSection, 1});
    driver.type("123456");
    // Ending editing closes the keyboard so it stays out of the picture; advancing one more step
    // lets the layout settle before comparing.
    screen->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("transfer_confirmation");
}

// Runs the test once per language, each instance named by its reference.
INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferConfirmationSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace transfer_confirmation_snapshot_test
