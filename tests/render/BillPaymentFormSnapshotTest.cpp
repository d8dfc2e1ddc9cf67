// The bill payment form by card as the customer sees it, drawn with the real fonts in both languages:
// the hint and the bar-code button above both identifiers, the card grouped by four, the keyboard
// closed again.
#include "banking/BKPaymentScreens.h"
#include "payments/BKBillPaymentViewController.h"
#include "platform/foundation/Text.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bill_payment_form_snapshot_test {
namespace {

using testing_support::appendKeysToField;
using Screen = BKBillPaymentViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKBillPaymentViewController_Title", {"Bill payment", "پرداخت قبض"}},
    {"APPLICATION_UI_ENTERBILLINFO",
     {"Enter both identifiers printed on the bill, or read them from its barcode.",
      "هر دو شناسه روی قبض را وارد کنید یا از بارکد آن بخوانید."}},
    {"APPLICATION_UI_BARCODEREADER", {"Barcode", "بارکد"}},
    {"APPLICATION_UI_BILLID", {"Bill ID", "شناسه قبض"}},
    {"APPLICATION_UI_PAYMENTID", {"Payment ID", "شناسه پرداخت"}},
    {"APPLICATION_UI_CARDNUMBER", {"Card number", "شماره کارت"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class BillPaymentFormSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    BillPaymentFormSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}

    // `value` put into the field through the form's answer, as typing or a saved entry would, without
    // opening the saved-entry list.
};

TEST_P(BillPaymentFormSnapshotTest, FilledFormByCard) {
    auto form = std::dynamic_pointer_cast<Screen>(fromStoryboard(BKBillPaymentScreen::kIdentifier));
    ASSERT_TRUE(form);
    form->setBillPaymentType(kBKPayByCard);
    driver.showScreen(form);
    form->tableView()->layoutIfNeeded();
    appendKeysToField(*form, Screen::kBillIDTag, "7748521019");
    appendKeysToField(*form, Screen::kPaymentIDTag, "12000027");
    appendKeysToField(*form, Screen::kCardNumberTag, "6045551012345670");
    form->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("bill_payment_form");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, BillPaymentFormSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace bill_payment_form_snapshot_test
