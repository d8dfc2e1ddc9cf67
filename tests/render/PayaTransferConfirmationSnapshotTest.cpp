// The confirmation of an interbank transfer by IBAN as the customer sees it, drawn with the real fonts
// in both languages: the worded transfer with the destination's bank in the header, in Persian the IBAN
// read in its place between the brackets before the bank's name, and the password typed.
#include "platform/media/Image.h"
#include "platform/view/TableView.h"
#include "platform/view/View.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "transfers/BKPayaTransferConfirmation.h"
#include "transfers/BKPayaTransferStepTwoViewController.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>

namespace paya_transfer_confirmation_snapshot_test {
namespace {

// The texts this screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKPayaTransferStepTwoViewController_Title",
     {"Confirm interbank transfer", "تأیید انتقال بین‌بانکی"}},
    {"tn6.a",
     {"Transfer of %1$@ Rial from account %2$@ to %3$@ (%4$@), waiting for your confirmation.",
      "انتقال %1$@ ریال از حساب %2$@ به %3$@ (%4$@) در انتظار تأیید شماست."}},
    {"090.title", {"Daryan Bank", "بانک داریان"}},
    {"APPLICATION_UI_PLEASEENTERTOKENORPASSWORD",
     {"Enter your account password or token password.", "رمز حساب یا رمز توکن را وارد کنید."}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_TOKEN", {"Token password", "رمز توکن"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class PayaTransferConfirmationSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    PayaTransferConfirmationSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

// The confirmation with the password typed, at the text size of the settings.
void showConfirmationTyped(testing_support::Driver& driver, bool english) {
    auto screen = std::dynamic_pointer_cast<BKPayaTransferStepTwoViewController>(
        BKInstantiateLanguageScreen("payaTransferStepTwoViewController"));
    ASSERT_TRUE(screen);
    BKPayaTransferConfirmation values;
    values.destinationSHEBA = "IR070900000000001234567890";
    values.paymentid = "INV-2041";
    values.amount = BKAmount::fromDigits("5000000").value();
    values.accountNo = "0100123456000";
    values.AccountCode = "j1";
    values.customerName = english ? "Reza Karimi" : "رضا کریمی";
    values.tokenOrPin = "";
    screen->setConfirmation(std::move(values));
    driver.showScreen(screen);
    driver.tapRow(screen->tableView(), {BKPayaTransferStepTwoViewController::kPasswordSection, 0});
    driver.type("7391");
    screen->view()->endEditing(true);
    driver.advance(1);
}

TEST_P(PayaTransferConfirmationSnapshotTest, EitherPassword) {
    ASSERT_NO_FATAL_FAILURE(showConfirmationTyped(driver, english()));
    expectScreenMatches("paya_transfer_confirmation");
}

// At the phone's largest text size a line ends inside the bank's name: in Persian the IBAN still reads
// after the opening bracket and before the name, which goes on on the next line.
TEST_P(PayaTransferConfirmationSnapshotTest, EitherPasswordAtTheLargestFontSize) {
    BKUtility::sharedUtility().setFontSize(20);
    ASSERT_NO_FATAL_FAILURE(showConfirmationTyped(driver, english()));
    expectScreenMatches("paya_transfer_confirmation_largest_font");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, PayaTransferConfirmationSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace paya_transfer_confirmation_snapshot_test
