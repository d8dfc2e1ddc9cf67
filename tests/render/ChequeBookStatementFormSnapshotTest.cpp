// The cheque-book statement form as the customer sees it, drawn with the real fonts in both languages:
// the cheque number typed, the account chosen in the row below it, the password typed and the keyboard
// closed again.
#include "cheques_loans_insurance/BKSuratHesabDasteCheckViewController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace cheque_book_statement_form_snapshot_test {
namespace {

using Screen = BKSuratHesabDasteCheckViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKSuratHesabDasteCheckViewController_Title",
     {"Cheque book statement", "صورت‌حساب دسته چک"}},
    {"APPLICATION_UI_PLEASESELECTACCOUNT", {"Please choose an account", "لطفاً حساب را انتخاب کنید"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_CHEQUENUMBER", {"Cheque number", "شماره چک"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"account.kind.01", {"Current account", "حساب جاری"}},
};

class ChequeBookStatementFormSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    ChequeBookStatementFormSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        storeAccount("0100123456000", "j1", "01");
    }
};

TEST_P(ChequeBookStatementFormSnapshotTest, FilledForm) {
    auto form = screenFromStoryboard<Screen>();
    ASSERT_TRUE(form);
    driver.showScreen(form);
    typeIntoField(*form, Screen::kChequeNumberTag, "123456");
    form->view()->endEditing(true);
    driver.tapRow(form->tableView(), {Screen::kChequeAccountSection, 0});
    typeIntoField(*form, Screen::kPasswordTag, "7391");
    form->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("cheque_book_statement_form");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, ChequeBookStatementFormSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace cheque_book_statement_form_snapshot_test
