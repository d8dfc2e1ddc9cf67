// The account management list as the customer sees it, drawn with the real fonts in both languages.
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKAccountScreensRegistration.h"
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TextMetrics.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// The texts of the list, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKAccountManagementViewController_Title", {"Accounts", "حساب‌ها"}},
    {"APPLICATION_UI_ACCOUNTTYPE", {"Account type", "نوع حساب"}},
    {"APPLICATION_UI_ACCOUNTNUMBER", {"Account number", "شماره حساب"}},
    {"APPLICATION_UI_ADDACCOUNT", {"Add", "افزودن"}},
    {"APPLICATION_UI_DELETEACCOUNT", {"Delete", "حذف"}},
    {"APPLICATION_UI_RELOADACCOUNT", {"Update", "بازخوانی"}},
    {"01", {"Current account", "حساب جاری"}},
    {"03", {"Long-term deposit", "سپرده بلندمدت"}},
};

struct Picture {
    const char* reference;
    int language;
};

// A phone in the picture's language with three stored accounts, the second of them the default.
class AccountListSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    AccountListSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKRegisterAccountManagementScreens();
        auto& utility = BKUtility::sharedUtility();
        utility.setLanguage(GetParam().language);
        utility.setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        const struct {
            const char* number;
            const char* code;
            const char* name;
            bool isDefault;
        } accounts[] = {{"0100123456000", "j1", "01", false},
                        {"0300123459941", "p3", "03", true},
                        {"0100123458012", "j2", "01", false}};
        for (const auto& account : accounts) {
            auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
            row->setAccountnumber(account.number);
            row->setAccountcode(account.code);
            row->setName(account.name);
            row->setDefaultaccount(account.isDefault);
        }
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
    }
    ~AccountListSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// The management list with its toolbar: the default account first with its checkmark.
TEST_P(AccountListSnapshotTest, ManagementList) {
    auto list = std::dynamic_pointer_cast<BKAccountManagementViewController>(
        platform::Storyboard::named(GetParam().language == 1 ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier("accountmanagementViewController"));
    ASSERT_TRUE(list);
    list->setAccountManagementType(BKAccountManagementViewController::kManagementType);
    driver.showScreen(list);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, std::string("account_list_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccountListSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
