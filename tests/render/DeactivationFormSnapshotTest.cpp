// The deactivation form drawn with the real fonts in both languages, the keyboard closed again: on a
// device without accounts, the card typed (shown in fours) and its second password; on a device with
// one, that account chosen and its password typed.
#include "core/model/Account.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "settings_info/BKDeactiveFinancialServicesViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TextEntry.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace deactivation_form_snapshot_test {
namespace {

using Screen = BKDeactiveFinancialServicesViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKDeactiveFinancialServicesViewController_Title", {"Deactivate services", "غیرفعال کردن خدمات"}},
    {"APPLICATION_UI_ENTERCARDNUMBERANDPASSWORD",
     {"Enter the card number and its second password", "شماره کارت و رمز دوم آن را وارد کنید"}},
    {"APPLICATION_UI_CARDNUMBER", {"Card number", "شماره کارت"}},
    {"APPLICATION_UI_SECONDCARDPASSWORD", {"Second password", "رمز دوم کارت"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"account.kind.01", {"Current account", "حساب جاری"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class DeactivationFormSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    DeactivationFormSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) { store(); }

    std::shared_ptr<Screen> show() {
        auto form = screenFromStoryboard<Screen>();
        EXPECT_TRUE(form);
        if (form)
            driver.showScreen(form);
        return form;
    }

    void expectPicture(Screen& form, const std::string& name) {
        form.view()->endEditing(true);
        driver.advance(1);
        expectScreenMatches(name);
    }
};

TEST_P(DeactivationFormSnapshotTest, FilledForm) {
    auto form = show();
    ASSERT_TRUE(form);
    // Typed into the field itself (the saved cards' list its focus opens is closed at once).
    form->tableView()->layoutIfNeeded();
    auto card = form->fieldWithTag(Screen::kCardNumberTag);
    ASSERT_TRUE(card);
    testing_support::appendKeys(*card, "6045551234567890");
    typeIntoField(*form, Screen::kPasswordTag, "739152");
    expectPicture(*form, "deactivation_form");
}

TEST_P(DeactivationFormSnapshotTest, AccountMode) {
    auto& context = *app->managedObjectContext();
    auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
    ASSERT_TRUE(row);
    row->setAccountnumber("0100123456000");
    row->setAccountcode("j1");
    row->setName("01");
    ASSERT_TRUE(context.save(nullptr));
    auto form = show();
    ASSERT_TRUE(form);
    form->tableView()->layoutIfNeeded();
    ASSERT_FALSE(form->isCardMode());
    driver.tapRow(form->tableView(), {0, 0});
    typeIntoField(*form, Screen::kPasswordTag, "7391");
    expectPicture(*form, "deactivation_form_account");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, DeactivationFormSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace deactivation_form_snapshot_test
