// The erase form as the customer sees it, drawn with the real fonts in both languages: the single stored
// account chosen by a tap on its row, the password typed (hidden) and the keyboard closed again.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "settings_info/BKEraseAllServerDataViewController.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>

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

struct Picture {
    const char* reference;
    int language;
};

class EraseFormSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    EraseFormSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        auto& utility = BKUtility::sharedUtility();
        utility.setLanguage(GetParam().language);
        utility.setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber("0100123456000");
        row->setAccountcode("j1");
        row->setName("01");
        context.save(nullptr);
    }
    ~EraseFormSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_P(EraseFormSnapshotTest, FilledForm) {
    auto form = std::dynamic_pointer_cast<Screen>(
        platform::Storyboard::named(GetParam().language == 1 ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier)));
    ASSERT_TRUE(form);
    driver.showScreen(form);
    form->tableView()->layoutIfNeeded();
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    ASSERT_TRUE(form->selectedAccount());
    auto password = form->fieldWithTag(Screen::kPasswordTag);
    ASSERT_TRUE(password);
    driver.tap(password);
    for (char key : std::string("7391"))
        password->insertText(std::string(1, key));
    form->view()->endEditing(true);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, std::string("erase_form_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, EraseFormSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
