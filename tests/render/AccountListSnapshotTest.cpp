// The account lists as the customer sees them, drawn with the real fonts in both languages: the
// management list and the first list after registration, each with the default account's check mark.
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKAccountScreensRegistration.h"
#include "core/model/Account.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/Image.h"
#include "platform/store/ManagedObjectContext.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace account_list_snapshot_test {
namespace {

// The texts of the list, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKAccountManagementViewController_Title", {"Accounts", "حساب‌ها"}},
    {"APPLICATION_UI_ACCOUNTTYPE_CAPTION", {"Account type", "نوع حساب"}},
    {"APPLICATION_UI_ACCOUNTNUMBER", {"Account number", "شماره حساب"}},
    {"APPLICATION_UI_ADDACCOUNT", {"Add", "افزودن"}},
    {"APPLICATION_UI_DELETEACCOUNT", {"Delete", "حذف"}},
    {"APPLICATION_UI_RELOADACCOUNT", {"Update", "بازخوانی"}},
    {"01", {"Current account", "حساب جاری"}},
    {"03", {"Long-term deposit", "سپرده بلندمدت"}},
    {"BKInitialSettingsAccountListViewController_Title", {"Your accounts", "حساب‌های شما"}},
    {"APPLICTION_UI_PREVIOUS_ACC_LIST",
     {"Your registered accounts", "حساب‌های ثبت‌شدهٔ شما"}},
    {"APPLICTION_UI_DO_YOU_WANT_REGISTER_ANOTHER_ACCOUNT", {"Register another account", "ثبت حساب دیگر"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_END", {"Finish", "پایان"}},
    {"APPLICTION_UI_SEND_REQUEST_BUTTON_TITLE", {"Register", "ثبت"}},
    {"APPLICTION_UI_DO_YOU_WANT_TO_GET_YOUR_ACCOUNT_PIN",
     {"Get an account password with your card", "دریافت رمز حساب با کارت"}},
};

// A phone in the picture's language with three stored accounts, the second of them the default.
class AccountListSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    AccountListSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        BKRegisterAccountManagementScreens();
        auto& context = store();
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
};

// The management list with its toolbar: the default account first with its checkmark.
TEST_P(AccountListSnapshotTest, ManagementList) {
    auto list = std::dynamic_pointer_cast<BKAccountManagementViewController>(
        fromStoryboard("accountmanagementViewController"));
    ASSERT_TRUE(list);
    list->setAccountManagementType(BKAccountManagementViewController::kManagementType);
    driver.showScreen(list);
    driver.advance(1);
    expectScreenMatches("account_list");
}

// The first list after registration: the mark keeps to its own room, clear of the captions.
TEST_P(AccountListSnapshotTest, FirstAccountList) {
    auto list = fromStoryboard("initialSettingsAccList");
    ASSERT_TRUE(list);
    driver.showScreen(list);
    driver.advance(1);
    expectScreenMatches("first_account_list");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccountListSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace account_list_snapshot_test
