// The second step of a transfer to a mobile number as the customer sees it, drawn with the real fonts
// in both languages: the summary, a destination chosen among the owner's two accounts, the token kind
// chosen and the token typed.
#include "mobile_qr_transfers/BKTransferToMobileConfirmation.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoViewController.h"
#include "platform/media/Image.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "transfers/BKDestAccSelectViewController.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>

namespace transfer_to_mobile_confirmation_snapshot_test {
namespace {

using Screen = BKTransferToMobileStepTwoViewController;

// The texts this screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferToMobileStepTwoViewController_Title",
     {"Confirm transfer to mobile", "تأیید انتقال به همراه"}},
    {"APPLICATION_UI_STEP1PART1", {"Check the transfer.", "مشخصات انتقال را بررسی کنید."}},
    {"APPLICATION_UI_FILLBELOWFIELD", {"Fill in the fields below.", "موارد زیر را تکمیل کنید."}},
    {"APPLICATION_UI_AMOUNT", {"Amount (rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_FROMACCOUNTNUMBER", {"From account", "از حساب"}},
    {"APPLICATION_UI_BELONGSTO", {"Belongs to", "متعلق به"}},
    {"APPLICATION_UI_DESTINATIONMOBILENUMBER", {"Mobile number", "شماره همراه"}},
    {"j", {"Current account", "حساب جاری"}},
    {"p", {"Savings account", "حساب پس‌انداز"}},
    {"APPLICATION_UI_TOKEN", {"Token password", "رمز توکن"}},
    {"TOKEN01", {"Mobile app token", "توکن نرم‌افزاری همراه"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class TransferToMobileConfirmationSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    TransferToMobileConfirmationSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}

    // Taps `row` of the screen, then row `pickerRow` of the picker it opens.
    template <class Picker> void choose(Screen& screen, platform::IndexPath row, int pickerRow) {
        driver.tapRow(screen.tableView(), row);
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<Picker>(driver.visibleScreen());
        ASSERT_TRUE(picker);
        driver.tapRow(picker->tableView(), {0, pickerRow});
        driver.advance(platform::kPushTransitionDuration);
    }
};

TEST_P(TransferToMobileConfirmationSnapshotTest, DestinationAndTokenChosen) {
    auto screen = std::dynamic_pointer_cast<Screen>(
        BKInstantiateLanguageScreen(BKTransferToMobileConfirmationScreen::kIdentifier));
    ASSERT_TRUE(screen);
    BKTransferToMobileConfirmation values;
    values.accountCode = "j1";
    values.accountNumber = "0100123456000";
    values.destinationMobileNumber = "09351110002";
    values.destinationMobileOwner = english() ? "Reza Karimi" : "رضا کریمی";
    values.destinationAccounts = {"0100200300400", "0300200300411"};
    values.amount = *BKAmount::fromDigits("1234567");
    values.tokenOrPinFlag = "1";
    values.tokenArray = std::vector<std::string>{"05", "01"};
    screen->setConfirmation(std::move(values));
    driver.showScreen(screen);
    choose<BKDestAccSelectViewController>(*screen, {Screen::kSummarySection, Screen::kDestinationRow}, 1);
    choose<BKTokenSelectionViewController>(*screen, {Screen::kPasswordSection, 0}, 1);
    driver.tapRow(screen->tableView(), {Screen::kPasswordSection, 1});
    driver.type("123456");
    screen->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("transfer_to_mobile_confirmation");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferToMobileConfirmationSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace transfer_to_mobile_confirmation_snapshot_test
