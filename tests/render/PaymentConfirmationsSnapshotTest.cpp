// The payment screens whose texts name what they ask for and show the amount as the other screens do,
// drawn with the real fonts in both languages: the bill confirmation by card with the inquiry's amount
// grouped, the special payment's form under its hint, and its confirmation asking for the card's second
// password.
#include "banking/BKPaymentScreens.h"
#include "core/BKReply.h"
#include "payments/BKBillPaymentReplies.h"
#include "payments/BKBillPaymentStepTwoViewController.h"
#include "payments/BKSpecialBillPaymentViewController.h"
#include "payments/BKSpecialPaymentScreens.h"
#include "platform/view/TableView.h"
#include "testing/FormTyping.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace payment_confirmations_snapshot_test {
namespace {

using testing_support::appendKeysToField;

// The texts the screens show, fixed by the test so that the pictures change only when the screens do.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKBillPaymentStepTwoViewController_Title", {"Confirm bill payment", "تأیید پرداخت قبض"}},
    {"BKSpecialBillPaymentViewController_Title", {"Special payment", "پرداخت ویژه"}},
    {"BKSpecialPaymentStep2ViewController_Title", {"Confirm special payment", "تأیید پرداخت ویژه"}},
    {"APPLICATION_UI_CARDNUMBER", {"Card number", "شماره کارت"}},
    {"APPLICATION_UI_BILLID", {"Bill ID", "شناسه قبض"}},
    {"APPLICATION_UI_PAYMENTID", {"Payment ID", "شناسه پرداخت"}},
    {"APPLICATION_UI_BILLTYPE", {"Bill type", "نوع قبض"}},
    {"b02", {"Electricity", "برق"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (Rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_SECONDCARDPASSWORD", {"Second password", "رمز دوم"}},
    {"APPLICATION_UI_SERVICEID", {"Service ID", "شناسه خدمت"}},
    {"APPLICATION_UI_SETTLEMENTID", {"Settlement ID", "شناسه واریز"}},
    {"APPLICATION_UI_SPECIALPAYMENT_ENTER_IDS",
     {"Enter the service ID and the settlement ID of the payment, or scan them, and the card to pay with.",
      "شناسه خدمت و شناسه واریز پرداخت را وارد یا اسکن کنید "
      "و کارتی را که با آن می‌پردازید وارد کنید."}},
    {"APPLICATION_UI_CHECK_PAYMENT",
     {"Check the payment before you confirm it.", "مشخصات پرداخت را پیش از تأیید بررسی کنید."}},
    {"APPLICATION_UI_CONFIRM_PAYMENT_WITH_SECOND_PASSWORD",
     {"Confirm the payment with your card's second password.", "پرداخت را با رمز دوم کارت خود تأیید کنید."}},
    {"APPLICATION_UI_ORG_NAME", {"Organisation", "سازمان"}},
    {"APPLICATION_UI_SERVICE_NAME", {"Service", "خدمت"}},
    {"APPLICATION_UI_DESC", {"Description", "توضیحات"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

// Built over kPinnedTexts, so every screen below reads its title, labels and hints from that
// table. INSTANTIATE_TEST_SUITE_P at the end runs each test once per language that
// inPersianAndEnglish gives.
class PaymentConfirmationsSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    PaymentConfirmationsSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(PaymentConfirmationsSnapshotTest, BillConfirmationByCard) {
    // screenFromStoryboard yields an empty pointer when the storyboard's screen is not a
    // BKBillPaymentStepTwoViewController, and the assert stops the test there.
    auto screen = screenFromStoryboard<BKBillPaymentStepTwoViewController>();
    ASSERT_TRUE(screen);
    // The inquiry's answer as the bank sends it, read as the form reads it.
    const auto inquiry = BKDecodeBillInquiry(
        BKReadReply(BKReplyReading::Standard, 200,
                    "pg10bill~b02~1200000~|" + *test_bank::packMarkedDigitPairs("6045551012345670") + "|" +
                        *test_bank::packMarkedDigitPairs("7748521019") + "|" +
                        *test_bank::packMarkedDigitPairs("12000027") + "|"));
    // BKDecodeBillInquiry returns nothing when the reply does not parse. The assert stops the test
    // before the setters below would read an empty result.
    ASSERT_TRUE(inquiry);
    // Pay by card is chosen first. The card number, bill ID, payment ID, amount and bill type are
    // then all taken from the decoded inquiry rather than from literals, so the picture also shows
    // what the decoding produced, including the amount as it reads it.
    screen->setBillPaymentType(kBKPayByCard);
    screen->setCardNumber(inquiry->number);
    screen->setBillID(inquiry->billID);
    screen->setPaymentID(inquiry->paymentID);
    screen->setAmount(inquiry->amount);
    screen->setBillType(inquiry->billType);
    // The screen is shown only after all five values are set, and the driver advances once before
    // the comparison is made.
    driver.showScreen(screen);
    driver.advance(1);
    expectScreenMatches("bill_confirmation");
}

// Types into the special payment's form under its hint and compares it with the keyboard closed.
TEST_P(PaymentConfirmationsSnapshotTest, SpecialPaymentForm) {
    auto form = screenFromStoryboard<BKSpecialBillPaymentViewController>();
    ASSERT_TRUE(form);
    driver.showScreen(form);
    // Lays the table out so that its rows' fields are in place when appendKeysToField looks them
    // up by tag.
    form->tableView()->layoutIfNeeded();
    // Keys are appended one at a time, as typing would send them, into the fields tagged for the
    // service ID and the payment ID.
    appendKeysToField(*form, BKSpecialBillPaymentViewController::kServiceIDTag, "1002");
    appendKeysToField(*form, BKSpecialBillPaymentViewController::kPaymentIDTag, "7788");
    // Ends editing so the picture is taken without the keyboard. The driver then advances once
    // before the comparison.
    form->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("special_payment_form");
}

TEST_P(PaymentConfirmationsSnapshotTest, SpecialPaymentConfirmation) {
    // fromStoryboard returns a generic screen. The cast below finds the confirmation role on it,
    // and the assert stops the test when that role is missing.
    auto screen = fromStoryboard(BKSpecialPaymentConfirmationScreen::kIdentifier);
    auto role = std::dynamic_pointer_cast<BKSpecialPaymentConfirmationScreen>(screen);
    ASSERT_TRUE(role);
    // Uses the same card, service ID 1002 and 7788 as the other tests, an amount in plain digits,
    // and three worded fields written in the test's language, so each picture shows one script.
    role->setInquiry({"6045551012345670", "1002", "7788", "450000", english() ? "City hall" : "شهرداری",
                      english() ? "Parking" : "پارکینگ", english() ? "March" : "اسفند"});
    // Shows screen, the same object that role points to, so the inquiry set through role is what
    // gets drawn.
    driver.showScreen(screen);
    driver.advance(1);
    expectScreenMatches("special_payment_confirmation");
}

// NamedByReference names each instance, so each language's picture is compared against its own
// reference.
INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, PaymentConfirmationsSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace payment_confirmations_snapshot_test
