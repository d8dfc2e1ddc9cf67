// The confirmation of a transfer from an account to a card as the customer sees it, drawn with the
// real fonts in both languages: the summary with the card's bank logo, the password and token rows and
// the settlement text below them.
#include "platform/media/Image.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "transfers/BKAccountToCardConfirmation.h"
#include "transfers/BKTransferAccountToCardStepTwoViewController.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>

namespace account_to_card_confirmation_snapshot_test {
namespace {

using Screen = BKTransferAccountToCardStepTwoViewController;

// The texts this screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferAccountToCardStepTwoViewController_Title", {"Confirm transfer", "تأیید انتقال"}},
    {"APPLICATION_UI_STEP1PART1", {"Check the transfer.", "مشخصات انتقال را بررسی کنید."}},
    {"APPLICATION_UI_STEP1PART2",
     {"Confirm it with your password or token.", "با رمز حساب یا توکن تأیید کنید."}},
    {"APPLICATION_UI_FROMACCOUNTNUMBER", {"From account", "از حساب"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_TOCARDNUMBER", {"To card", "به کارت"}},
    {"APPLICATION_UI_RECEIPTNAME", {"Card holder", "صاحب کارت"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_TOKEN", {"Token password", "رمز توکن"}},
    {"APPLICATION_UI_SETTLEMENTID_OR_DESC", {"Settlement ID", "شناسه واریز"}},
    {"APPLICATION_UI_OPTIONAL", {"Optional", "اختیاری"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class AccountToCardConfirmationSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    AccountToCardConfirmationSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(AccountToCardConfirmationSnapshotTest, PasswordOrTokenWithASettlement) {
    auto screen = std::dynamic_pointer_cast<Screen>(
        BKInstantiateLanguageScreen("transferAccountToCardStepTwoViewController"));
    ASSERT_TRUE(screen);
    BKAccountToCardConfirmation values;
    values.accountNumber = "0100123456000";
    values.accountCode = "j1";
    values.destinationAccountNumber = "0100123456000";
    values.destinationCardNumber = "9900110000000017";
    values.amount = BKAmount::fromDigits("2000000").value();
    values.tokenOrPin = "2";
    values.destinationCardOwner = english() ? "Nava Tehrani" : "نوا تهرانی";
    screen->setConfirmation(std::move(values));
    driver.showScreen(screen);
    driver.tapRow(screen->tableView(), {Screen::kPasswordSection, 0});
    driver.type("1234");
    driver.tapRow(screen->tableView(), {Screen::kPasswordSection, Screen::kSettlementRow});
    driver.type("Rent-1403");
    screen->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("account_to_card_confirmation");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, AccountToCardConfirmationSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace account_to_card_confirmation_snapshot_test
