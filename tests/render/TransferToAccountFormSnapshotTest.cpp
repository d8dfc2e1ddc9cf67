// The own-account transfer form as the customer sees it, filled, drawn with the real fonts in both
// languages at the usual and at the largest font size: the source account, the hidden password, the
// grouped amount, the destination and the settlement row waiting for an optional text.
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "transfers/BKTransferToAccountViewController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace transfer_to_account_form_snapshot_test {
namespace {

using Screen = BKTransferToAccountViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferToAccountViewController_Title", {"Transfer to my account", "انتقال به حساب خود"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_SETTLEMENTID_OR_DESC", {"Settlement ID", "شناسه واریز"}},
    {"APPLICATION_UI_OPTIONAL", {"Optional", "اختیاری"}},
    {"APPLICATION_UI_PLEASESELECTACCOUNT", {"Please choose an account", "لطفاً حساب را انتخاب کنید"}},
    {"APPLICATION_UI_DESTINATIONACCOUNTNUMBER", {"To account", "حساب مقصد"}},
    {"APPLICATION_UI_AMOUNT2", {"Amount", "مبلغ"}},
    {"APPLICATION_UI_AMOUNT3", {"Enter the amount", "مبلغ را وارد کنید"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"account.kind.03", {"Savings account", "حساب پس‌انداز"}},
};

struct FormPicture {
    const char* reference;
    int language;
    // The settings' font size: the default on a phone, or the largest the theme screen offers.
    std::int64_t fontSize;
};

class TransferToAccountFormSnapshotTest : public render_testing::ScreenSnapshotFixture<FormPicture> {
protected:
    TransferToAccountFormSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        BKUtility::sharedUtility().setFontSize(picture().fontSize);
        storeAccount("0300123459941", "p3", "03");
    }
};

TEST_P(TransferToAccountFormSnapshotTest, FilledForm) {
    auto form = std::dynamic_pointer_cast<Screen>(fromStoryboard("toaccountViewController"));
    ASSERT_TRUE(form);
    driver.showScreen(form);
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    // The destination pasted into the field itself (the saved entries' list its focus opens is closed).
    auto destination =
        testing_support::textFieldAt(*form->tableView(), {Screen::kFieldSection, Screen::kDestinationTag});
    ASSERT_TRUE(destination);
    const std::string number = "0100987654002";
    ASSERT_TRUE(testing_support::pasteText(*destination, number));
    auto password =
        testing_support::textFieldAt(*form->tableView(), {Screen::kFieldSection, Screen::kPasswordTag});
    ASSERT_TRUE(password);
    driver.tap(password);
    driver.type("1234");
    auto amount =
        testing_support::textFieldAt(*form->tableView(), {Screen::kFieldSection, Screen::kAmountTag});
    ASSERT_TRUE(amount);
    testing_support::typeKeyByKey(driver, amount, "2500000");
    form->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("transfer_to_account_form");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferToAccountFormSnapshotTest,
                         ::testing::Values(FormPicture{"fa", 0, 14}, FormPicture{"en", 1, 14},
                                           FormPicture{"largest_font_fa", 0, 20},
                                           FormPicture{"largest_font_en", 1, 20}),
                         render_testing::NamedByReference());

} // namespace
} // namespace transfer_to_account_form_snapshot_test
