// The details of a loan with instalments as the customer sees them before paying, drawn with the real
// fonts in both languages: the eleven rows under their caption, then the fields below them with an amount
// and the password typed.
#include "cheques_loans_insurance/BKGeneralFacilityInfoController.h"
#include "platform/media/Image.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loan_details_snapshot_test {
namespace {

using Details = BKGeneralFacilityInfoController;

// The texts this screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKGeneralFacilityInfoController_Title", {"Loan details", "جزئیات تسهیلات"}},
    {"APPLICATION_UI_STEP1LOAN",
     {"Your loan's details are below. Enter the amount to pay and the account's password.",
      "جزئیات تسهیلات شما در زیر آمده است. مبلغ پرداخت و رمز حساب را وارد کنید."}},
    {"APPLICATION_UI_FACILITIESNUMBER", {"Loan number", "شماره تسهیلات"}},
    {"APPLICATION_UI_FACILITIESOWNER", {"Holder", "نام صاحب تسهیلات"}},
    {"APPLICATION_UI_SARRESID_PARDAKHTSHODE",
     {"First paid instalment", "اولین قسط پرداخت‌شده"}},
    {"APPLICATION_UI_AGHSAT", {"Last instalment due", "سررسید آخرین قسط"}},
    {"APPLICATION_UI_DELAYEDFACILITY", {"Overdue instalments", "اقساط معوق"}},
    {"APPLICATION_UI_PAIDGHEST", {"Paid instalments", "اقساط پرداخت‌شده"}},
    {"APPLICATION_UI_ALLAGHSAT", {"All instalments", "کل اقساط"}},
    {"APPLICATION_UI_AMOUNT_JARI", {"Instalment", "مبلغ قسط"}},
    {"APPLICATION_UI_ALLREMAINAMOUNTTODAY", {"Debt and penalty today", "بدهی و جریمه تا امروز"}},
    {"APPLICATION_UI_ALLGHESTJARIME", {"Paid with penalties", "اقساط و جریمه پرداختی"}},
    {"APPLICATION_UI_ALLREMAINAMOUNT", {"Remaining debt", "بدهی باقیمانده"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class LoanDetailsSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    LoanDetailsSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(LoanDetailsSnapshotTest, PresentedLoan) {
    auto screen =
        std::dynamic_pointer_cast<Details>(BKInstantiateLanguageScreen(std::string(Details::kIdentifier)));
    ASSERT_TRUE(screen);
    screen->setTitles({"APPLICATION_UI_FACILITIESNUMBER", "APPLICATION_UI_FACILITIESOWNER",
                       "APPLICATION_UI_SARRESID_PARDAKHTSHODE", "APPLICATION_UI_AGHSAT",
                       "APPLICATION_UI_DELAYEDFACILITY", "APPLICATION_UI_PAIDGHEST",
                       "APPLICATION_UI_ALLAGHSAT", "APPLICATION_UI_AMOUNT_JARI",
                       "APPLICATION_UI_ALLREMAINAMOUNTTODAY", "APPLICATION_UI_ALLGHESTJARIME",
                       "APPLICATION_UI_ALLREMAINAMOUNT"});
    screen->setValues({"6200001004008", english() ? "Sara Ahmadi" : "سارا احمدی", "1402/01/15", "1407/01/15",
                       "1", "12", "36", "120,000", "1,520,000", "14,400,000", "1,500,000"});
    screen->setAccountCode("j1");
    driver.showScreen(screen);
    driver.advance(1);
    expectScreenMatches("loan_details");

    // The fields sit below the eleven rows: the table scrolled to its end, an amount and the password
    // typed.
    auto& table = *screen->tableView();
    table.setContentOffset({0, table.contentSize().height - table.bounds().height()});
    table.layoutIfNeeded();
    driver.tapRow(screen->tableView(), {Details::kFieldSection, Details::kAmountTag});
    // The field rewrites itself as each digit comes, grouping the amount.
    if (auto amount = screen->fieldWithTag(Details::kAmountTag))
        for (const char key : std::string("120000"))
            amount->insertText(std::string(1, key));
    driver.tapRow(screen->tableView(), {Details::kFieldSection, Details::kAccountPasswordTag});
    driver.type("7391");
    screen->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("loan_details_end");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, LoanDetailsSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace loan_details_snapshot_test
