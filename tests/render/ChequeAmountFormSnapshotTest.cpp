// The cheque amount form as the customer sees it, drawn with the real fonts in both languages: the
// account chosen, the password, cheque number and amount (grouped) typed, the agreement box ticked and
// the keyboard closed again.
#include "cheques_loans_insurance/BKChequeAmountViewController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace cheque_amount_form_snapshot_test {
namespace {

using Screen = BKChequeAmountViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKChequeAmountViewController_Title", {"Cheque amount", "ثبت مبلغ چک"}},
    {"APPLICATION_UI_PLEASESELECTACCOUNT", {"Please choose an account", "لطفاً حساب را انتخاب کنید"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_CHEQUENUMBER", {"Cheque number", "شماره چک"}},
    {"APPLICATION_UI_CHEQUEAMOUNT", {"Cheque amount", "مبلغ چک"}},
    {"APPLICATION_UI_AGREEMENT", {"Please accept the terms.", "لطفاً شرایط را بپذیرید."}},
    {"APPLICATION_UI_CHECKAMOUNTHINT",
     {"I confirm that this cheque is mine and that its amount is right.",
      "تأیید می‌کنم که این چک متعلق به "
      "من است و مبلغ آن درست است."}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"account.kind.01", {"Current account", "حساب جاری"}},
};

class ChequeAmountFormSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    ChequeAmountFormSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        storeAccount("0100123456000", "j1", "01");
    }
};

TEST_P(ChequeAmountFormSnapshotTest, FilledForm) {
    auto form = screenFromStoryboard<Screen>();
    ASSERT_TRUE(form);
    driver.showScreen(form);
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    typeIntoField(*form, Screen::kPasswordTag, "7391");
    typeIntoField(*form, Screen::kChequeNumberTag, "123456");
    typeIntoField(*form, Screen::kAmountTag, "25000000");
    form->view()->endEditing(true);
    driver.tapRow(form->tableView(), {Screen::kAgreementSection, 0});
    driver.advance(1);
    expectScreenMatches("cheque_amount_form");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, ChequeAmountFormSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace cheque_amount_form_snapshot_test
