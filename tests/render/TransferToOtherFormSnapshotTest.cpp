// The first form of a transfer to another account as the customer sees it, drawn with the real fonts in
// both languages: the account chosen, the destination and the amount typed (grouped), the keyboard
// closed again.
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "transfers/BKTransferToOtherViewController.h"

#include <gtest/gtest.h>

#include <string>

namespace transfer_to_other_form_snapshot_test {
namespace {

using Screen = BKTransferToOtherViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferToOtherViewController_Title", {"Transfer to another account", "انتقال به حساب دیگران"}},
    {"APPLICATION_UI_PLEASESELECTACCOUNT", {"Please choose an account", "لطفاً حساب را انتخاب کنید"}},
    {"APPLICATION_UI_DESTINATIONACCOUNTNUMBER", {"To account", "حساب مقصد"}},
    {"APPLICATION_UI_AMOUNT2", {"Amount", "مبلغ"}},
    {"APPLICATION_UI_AMOUNT3", {"Enter the amount", "مبلغ را وارد کنید"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"account.kind.03", {"Savings account", "حساب پس‌انداز"}},
};

class TransferToOtherFormSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    TransferToOtherFormSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        storeAccount("0300123459941", "p3", "03");
    }
};

TEST_P(TransferToOtherFormSnapshotTest, FilledForm) {
    auto form = std::dynamic_pointer_cast<Screen>(fromStoryboard("transfertootherViewController"));
    ASSERT_TRUE(form);
    driver.showScreen(form);
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    // The destination pasted into the field itself (the saved entries' list its focus opens is closed).
    auto destination =
        testing_support::textFieldAt(*form->tableView(), {Screen::kFieldSection, Screen::kDestinationTag});
    ASSERT_TRUE(destination);
    const std::string number = "0100987654002";
    ASSERT_TRUE(testing_support::pasteText(*destination, number));
    auto amount =
        testing_support::textFieldAt(*form->tableView(), {Screen::kFieldSection, Screen::kAmountTag});
    ASSERT_TRUE(amount);
    testing_support::typeKeyByKey(driver, amount, "2500000");
    form->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("transfer_to_other_form");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferToOtherFormSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace transfer_to_other_form_snapshot_test
