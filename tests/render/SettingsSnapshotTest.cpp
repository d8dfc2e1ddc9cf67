// The settings list as the customer sees it on a phone, drawn with the real fonts in both languages:
// its top (the number with its captions, the general rows with the sound switch, the theme row) and,
// scrolled down, the last section.
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/view/TableView.h"
#include "settings_info/BKSettingViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace settings_snapshot_test {
namespace {

// The texts of the screen, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"SETTING_TITLE", {"Settings", "تنظیمات"}},
    {"APPLICATION_UI_CURRENTNUMBER", {"Registered mobile number", "شماره همراه ثبت‌شده"}},
    {"APPLICATION_UI_CANCHANGECURRENTNUMBER",
     {"Tap the number to register another one.", "برای ثبت شماره دیگر، شماره را لمس کنید."}},
    {"APPLICATION_UI_CHANGETHEME", {"Colours and text size", "رنگ‌ها و اندازه متن"}},
    {"APPLICATION_UI_CHANGETHEME_ROW",
     {"Change colours and size", "تغییر رنگ‌ها و اندازهٔ متن"}},
    {"APPLICATION_UI_SILENT", {"Tap sound", "صدای لمس"}},
    {"APPLICATION_UI_CHANGELANGUAGE", {"Language", "زبان"}},
    {"APPLICATION_UI_DEFAULTSETTING", {"Reset to defaults", "بازگشت به تنظیمات اولیه"}},
    {"APPLICATION_UI_DELETEMESSAGEINBOX", {"Empty the inbox", "خالی کردن صندوق پیام"}},
    {"MESSAGECOMMAND_LIST_TITLE", {"Account management", "مدیریت حساب‌ها"}},
    {"APPLICATION_UI_CHANGEPASSCODE", {"Change passcode", "تغییر رمز ورود"}},
    {"BKDeleteAutoCompletesViewController_Title", {"Saved entries", "موارد ذخیره‌شده"}},
    {"BKEraseAllServerDataViewController_Title", {"Erase server data", "پاک کردن اطلاعات سرور"}},
    {"BKDeactiveFinancialServicesViewController_Title", {"Deactivate services", "غیرفعال کردن خدمات"}},
};

class SettingsSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    SettingsSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        BKUtility::sharedUtility().setMobileNumber("989121110001");
    }
};

TEST_P(SettingsSnapshotTest, TopAndBottom) {
    auto screen = screenFromStoryboard<BKSettingViewController>();
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    driver.advance(1);
    expectScreenMatches("settings_top");

    // Scrolled to the end, as far as a finger can.
    auto& table = *screen->tableView();
    table.setContentOffset(platform::Point{0, table.contentSize().height + table.contentInset().bottom -
                                                  table.bounds().height()});
    driver.advance(1);
    expectScreenMatches("settings_bottom");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SettingsSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace settings_snapshot_test
