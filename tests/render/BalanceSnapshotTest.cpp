// The balance form and the statement receipt as the customer sees them, drawn with the real fonts in
// both languages.
#include "accounts/BKBalanceScreensRegistration.h"
#include "accounts/BKBillReceiptTableViewController.h"
#include "banking/BKAccountPasswordFormViewController.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/Image.h"
#include "platform/view/TableView.h"
#include "platform/view/ViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace balance_snapshot_test {
namespace {

// The texts these screens show, fixed by the test so that the pictures change only when the screens do.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKAccountBalanceViewController_Title", {"Account balance", "موجودی حساب"}},
    {"BKBillReceiptTableViewController_Title", {"Statement", "صورتحساب"}},
    {"APPLICATION_UI_PLEASESELECTACCOUNT", {"Please choose an account", "لطفاً حساب را انتخاب کنید"}},
    {"APPLICATION_UI_SELECTACCOUNT", {"Choose account", "انتخاب حساب"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"APPLICATION_UI_DESC", {"Description", "شرح"}},
    {"APPLICATION_UI_AMOUNT2", {"Amount", "مبلغ"}},
    {"APPLICATION_UI_DATE", {"Date", "تاریخ"}},
    {"03", {"Long-term deposit", "سپرده بلندمدت"}},
};

// A phone in the picture's language with one stored account and the forms registered.
class BalanceSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    BalanceSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        BKRegisterBalanceScreens();
        storeAccount("0300123459941", "p3", "03");
    }
};

// The account chosen and the password typed (and hidden), the keyboard closed again.
TEST_P(BalanceSnapshotTest, BalanceForm) {
    auto form = std::dynamic_pointer_cast<BKAccountPasswordFormViewController>(
        fromStoryboard("balanceViewController"));
    ASSERT_TRUE(form);
    driver.showScreen(form);
    driver.tapRow(form->tableView(), {0, 0});
    driver.tapRow(form->tableView(), {1, 0});
    driver.type("7391");
    form->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("balance_form");
}

TEST_P(BalanceSnapshotTest, StatementReceipt) {
    auto receipt = std::dynamic_pointer_cast<BKBillReceiptTableViewController>(
        fromStoryboard("billReceiptTableViewController"));
    ASSERT_TRUE(receipt);
    if (english()) {
        receipt->setTitleDesc("Balance of 0100123456000: 125,000,000 Rial");
        receipt->setDescreptions({"Salary deposit", "Card purchase"});
        receipt->setAmounts({"+1,250,000 Rial", "-320,000 Rial"});
    } else {
        receipt->setTitleDesc("موجودی حساب 0100123456000: 125,000,000 ریال");
        receipt->setDescreptions({"واریز حقوق", "خرید با کارت"});
        receipt->setAmounts({"1,250,000+ ریال", "320,000- ریال"});
    }
    receipt->setTimes({"03/12 ", "03/14 "});
    driver.showScreen(receipt);
    driver.advance(1);
    expectScreenMatches("statement_receipt");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, BalanceSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace balance_snapshot_test
