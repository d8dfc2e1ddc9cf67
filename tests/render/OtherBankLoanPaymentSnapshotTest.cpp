// Paying a loan held in another bank as the customer sees it, drawn with the real fonts in both
// languages: the inquiry form with the loan's IBAN behind "IR" and the amount grouped, and the
// confirmation in token mode with the worded payment in its header and the kind of token chosen, on a
// phone and on a tablet at its largest font size, where the header is taller so that the payment stays
// whole; and the confirmation by the account password alone, which asks for nothing else.
#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutViewController.h"
#include "platform/media/Image.h"
#include "platform/render/Snapshot.h"
#include "platform/view/TableView.h"
#include "platform/view/View.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TextEntry.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "tests/render/SnapshotExpectation.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace other_bank_loan_payment_snapshot_test {
namespace {

using Inquiry = BKFacilitiesPaymentOutViewController;
using Confirmation = BKFacilitiesPaymentOutStepTwoViewController;

// The texts these screens show, fixed by the test so that the pictures change only when the screens do.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKFacilitiesPaymentOutViewController_Title",
     {"Pay another bank's loan", "پرداخت تسهیلات سایر بانک‌ها"}},
    {"BKFacilitiesPaymentOutStepTwoViewController_Title",
     {"Confirm the loan payment", "تأیید پرداخت تسهیلات"}},
    {"APPLICATION_UI_FILLBELOWFIELDS", {"Fill in the fields below", "موارد زیر را تکمیل کنید"}},
    {"APPLICATION_UI_SELECTACCOUNT", {"Choose an account", "انتخاب حساب"}},
    {"APPLICATION_UI_FACILITIESSHEBANUMBER", {"Loan IBAN", "شبای تسهیلات"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (Rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_SETTLEMENTID", {"Settlement ID", "شناسه واریز"}},
    {"APPLICATION_UI_OPTIONAL", {"Optional", "اختیاری"}},
    {"ln1.a",
     {"Payment of %1$@ Rial from account %2$@ to the loan of %3$@ (%4$@).\n",
      "پرداخت %1$@ ریال از حساب %2$@ به تسهیلات %3$@ (%4$@).\n"}},
    {"APPLICATION_UI_PLEASEENTERTOKEN", {"Enter your token password.", "رمز توکن را وارد کنید."}},
    {"APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD", {"Enter your account password.", "رمز حساب را وارد کنید."}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"TOKEN05", {"Hardware token", "توکن سخت‌افزاری"}},
    {"APPLICATION_UI_TOKEN", {"Token password", "رمز توکن"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class OtherBankLoanPaymentSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    OtherBankLoanPaymentSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(OtherBankLoanPaymentSnapshotTest, TheInquiryForm) {
    auto screen = std::dynamic_pointer_cast<Inquiry>(BKInstantiateLanguageScreen(Inquiry::kIdentifier));
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    // Pasted into each field (a grouped field shows its value itself and so refuses the change).
    const auto enter = [&](int tag, const std::string& value) {
        auto field = screen->fieldWithTag(tag);
        ASSERT_TRUE(field);
        testing_support::pasteText(*field, value);
    };
    ASSERT_NO_FATAL_FAILURE(enter(Inquiry::kIBANTag, "030990000000005566778899"));
    ASSERT_NO_FATAL_FAILURE(enter(Inquiry::kAmountTag, "1500000"));
    driver.advance(1);
    expectScreenMatches("other_bank_loan_inquiry");
}

// The loan's payment as the inquiry answered it, to be confirmed as `mode` says.
BKOtherBankLoanConfirmation loanConfirmation(bool english, const std::string& mode) {
    BKOtherBankLoanConfirmation values;
    values.destinationSHEBA = "IR030990000000005566778899";
    values.paymentid = "PAY-7";
    values.amount = *BKAmount::fromDigits("1500000");
    values.accountNo = "0100123456000";
    values.AccountCode = "j1";
    values.customerName = english ? "Parsa Nouri" : "پارسا نوری";
    values.tokenOrPin = mode;
    values.tokenArray = std::vector<std::string>{"05", "10"};
    return values;
}

// The confirmation in token mode, its first kind chosen and a token typed, the keyboard closed again.
std::shared_ptr<Confirmation> showConfirmationByToken(testing_support::Driver& driver, bool english) {
    auto screen =
        std::dynamic_pointer_cast<Confirmation>(BKInstantiateLanguageScreen(Confirmation::kIdentifier));
    EXPECT_TRUE(screen);
    if (!screen)
        return nullptr;
    screen->setConfirmation(loanConfirmation(english, "1"));
    driver.showScreen(screen);
    driver.tapRow(screen->tableView(), {Confirmation::kPasswordSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
    EXPECT_TRUE(picker);
    if (!picker)
        return nullptr;
    driver.tapRow(picker->tableView(), {0, 0});
    driver.advance(platform::kPushTransitionDuration);
    driver.tapRow(screen->tableView(), {Confirmation::kPasswordSection, 1});
    driver.type("615203");
    screen->view()->endEditing(true);
    driver.advance(1);
    return screen;
}

TEST_P(OtherBankLoanPaymentSnapshotTest, TheConfirmationByToken) {
    ASSERT_TRUE(showConfirmationByToken(driver, english()));
    expectScreenMatches("other_bank_loan_confirmation");
}

// Confirmed by the account password alone: the header asks for it, and the send row follows its row.
TEST_P(OtherBankLoanPaymentSnapshotTest, TheConfirmationByPassword) {
    auto screen =
        std::dynamic_pointer_cast<Confirmation>(BKInstantiateLanguageScreen(Confirmation::kIdentifier));
    ASSERT_TRUE(screen);
    screen->setConfirmation(loanConfirmation(english(), "0"));
    driver.showScreen(screen);
    driver.advance(1);
    expectScreenMatches("other_bank_loan_confirmation_by_password");
}

// The largest of a tablet's font sizes on the theme screen.
constexpr std::int64_t kLargestTabletFontSize = 27;

class OtherBankLoanLargestFontSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    OtherBankLoanLargestFontSnapshotTest()
        : ScreenSnapshotFixture(kPinnedTexts, {platform::DeviceProfile::tablet()}) {
        BKUtility::sharedUtility().setFontSize(kLargestTabletFontSize);
    }
};

// Pictured at one pixel a point, as tablets are, to keep the references small.
TEST_P(OtherBankLoanLargestFontSnapshotTest, TheConfirmationByTokenOnATablet) {
    ASSERT_TRUE(showConfirmationByToken(driver, english()));
    const auto image = platform::snapshotScreen(1);
    ASSERT_TRUE(image);
    render_testing::expectSnapshotMatches(
        *image, std::string("other_bank_loan_confirmation_largest_font_tablet_") + picture().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, OtherBankLoanPaymentSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());
INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, OtherBankLoanLargestFontSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace other_bank_loan_payment_snapshot_test
