// The erase form as the customer sees it, drawn with the real fonts in both languages: the single stored
// account chosen by a tap on its row, the password typed (hidden) and the keyboard closed again.
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "settings_info/BKEraseAllServerDataViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace erase_form_snapshot_test {
namespace {

using Screen = BKEraseAllServerDataViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKEraseAllServerDataViewController_Title", {"Erase server data", "پاک کردن اطلاعات سرور"}},
    {"APPLICATION_UI_PLEASESELECTACCOUNT", {"Please select an account", "لطفاً حساب را انتخاب کنید"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"account.kind.01", {"Current account", "حساب جاری"}},
};

class EraseFormSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    EraseFormSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        storeAccount("0100123456000", "j1", "01");
    }
};

TEST_P(EraseFormSnapshotTest, FilledForm) {
    auto form = screenFromStoryboard<Screen>();
    ASSERT_TRUE(form);
    driver.showScreen(form);
    form->tableView()->layoutIfNeeded();
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    ASSERT_TRUE(form->selectedAccount());
    auto password = form->fieldWithTag(Screen::kPasswordTag);
    ASSERT_TRUE(password);
    testing_support::typeKeyByKey(driver, password, "7391");
    form->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("erase_form");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, EraseFormSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace erase_form_snapshot_test
