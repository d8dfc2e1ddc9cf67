// Screens whose texts are long for their room, drawn at the largest font size the settings offer on a
// phone, in both languages: a form's bar title beside the back button on two lines, the branch finder's
// longest address with its telephone under the map, the inbox's reading panel with its title on two
// lines, the passcode screen's fingerprint caption whole, a statement's long header off the screen's
// edges, About's support address whole, the IBAN calculator's result on one line below its calculate
// row, and the account settings' tile titles an em apart.
#include "accounts/BKBillReceiptTableViewController.h"
#include "accounts/BKCalculateBinViewController.h"
#include "core/model/Message.h"
#include "onboarding/BKPassCodeViewController.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "settings_info/BKMapViewController.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/FormTyping.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "ui/BKAboutViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/VXButton.h"
#include "ui/VXTextField.h"

#include <gtest/gtest.h>

#include <string>

namespace largest_font_snapshot_test {
namespace {

// The largest of the phone's font sizes on the theme screen.
constexpr std::int64_t kLargestPhoneFontSize = 20;

// The texts of every screen in this suite, pinned so that the pictures change only when a screen
// does. Several are long on purpose, such as the bar title, the support address and the account
// tile titles, so that they press against their room at the largest size.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferToOtherViewController_Title", {"Transfer to another account", "انتقال به حساب دیگران"}},
    {"APPLICATION_UI_PLEASESELECTACCOUNT", {"Please choose an account", "لطفاً حساب را انتخاب کنید"}},
    {"APPLICATION_UI_DESTINATIONACCOUNTNUMBER", {"To account", "حساب مقصد"}},
    {"APPLICATION_UI_AMOUNT2", {"Amount", "مبلغ"}},
    {"APPLICATION_UI_AMOUNT3", {"Enter the amount", "مبلغ را وارد کنید"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"account.kind.03", {"Savings account", "حساب پس‌انداز"}},
    {"BKMapViewController_Title", {"Branch finder", "یافتن شعبه"}},
    {"APPLICATION_UI_MAPDESC",
     {"Type a branch code and tap the search button.", "کد شعبه را بنویسید و دکمه جستجو را بزنید."}},
    {"BKMessageViewController_Title", {"Inbox", "صندوق پیام"}},
    {"APPLICATION_UI_DELETE", {"Delete", "حذف"}},
    {"APPLICATION_UI_MESSAGETYPE", {"Filter", "نوع پیام"}},
    {"APPLICATION_UI_OK", {"OK", "تأیید"}},
    {"APPLICATION_UI_SHARE", {"Share", "اشتراک"}},
    {"APPLICATION_UI_ATTENTION_MSG", {"Message from %@", "پیام %@"}},
    {"604555", {"Rovanta Bank", "بانک روونتا"}},
    {"MESSAGECOMMAND_BAL_TITLE", {"Balance", "موجودی"}},
    {"acc.wrongpassword", {"The account password is wrong.", "رمز حساب نادرست است."}},
    {"BKPassCodeViewController_Title", {"Passcode", "رمز ورود"}},
    {"APPLICATION_UI_ENTERPASSCODEFORLOGIN",
     {"Enter your passcode to log in.", "برای ورود رمز خود را وارد کنید."}},
    {"APPLICATION_UI_FORGETPASSWORD",
     {"Forgot your passcode?", "رمز ورود را فراموش کرده‌اید؟"}},
    {"APPLICATION_UI_FINGERPRINTLOGIN", {"Fingerprint login", "ورود با اثر انگشت"}},
    {"APPLICATION_UI_LOGIN", {"Log in", "ورود"}},
    {"BKBillReceiptTableViewController_Title", {"Statement", "صورتحساب"}},
    {"APPLICATION_UI_DESC", {"Description", "شرح"}},
    {"APPLICATION_UI_DATE", {"Date", "تاریخ"}},
    {"APPLICTION_UI_APPNAME", {"The mobile banking app of", "برنامهٔ همراه"}},
    {"APPLICTION_UI_VERSIONTITLE", {"Version", "نسخه"}},
    {"APPLICTION_UI_RELESEDATETITLE", {"Released", "تاریخ انتشار"}},
    {"APPLICTION_UI_RELESEDATE", {"2026-12-12", "۱۴۰۵/۰۹/۲۱"}},
    {"APPLICTION_UI_CONTACTINFO",
     {"Customer service: 021-00000000, support@rovanta.example",
      "خدمات مشتریان: \u2066۰۲۱-۰۰۰۰۰۰۰۰\u2069، support@rovanta.example"}},
    {"APPLICATION_UI_CANCEL", {"Cancel", "انصراف"}},
    {"BKCalculateBinViewController_Title", {"IBAN calculator", "محاسبه شبا"}},
    {"APPLICATION_UI_PLEASEENTERACCOUNTNUMBER",
     {"Please enter the account number.", "لطفاً شماره حساب را وارد کنید."}},
    {"APPLICATION_UI_ACCOUNTNUMBER", {"Account number", "شماره حساب"}},
    {"APPLICATION_UI_SHEBA", {"Calculate IBAN", "محاسبه شبا"}},
    {"APPLICATION_UI_COPY", {"Copy", "کپی"}},
    {"APPLICATION_UI_SHOWIBANOWNERNAME", {"Show the owner's name", "نمایش نام صاحب حساب"}},
    {"BKAccountViewController_Title", {"Account settings", "تنظیمات حساب"}},
    {"MESSAGECOMMAND_GAP_TITLE", {"Account password with card", "دریافت رمز حساب با کارت"}},
    {"MESSAGECOMMAND_PIN_TITLE", {"Change account password", "تغییر رمز حساب"}},
    {"MESSAGECOMMAND_REP_TITLE",
     {"Accounts for mobile transfers", "حساب‌های انتقال به همراه"}},
    {"MESSAGECOMMAND_LIST_TITLE", {"Account management", "مدیریت حساب‌ها"}},
    {"MESSAGECOMMAND_TMP_TITLE", {"Mobile transfer permission", "مجوز انتقال به همراه"}},
};

class LargestFontSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    // The fixture is built anew for each test, so every test starts with the shared font size set
    // to the largest before any screen is made.
    LargestFontSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        BKUtility::sharedUtility().setFontSize(kLargestPhoneFontSize);
    }

    // The screen as a customer opens it from the one before, its bar holding the back button.
    void showPushed(const std::shared_ptr<platform::ViewController>& screen) {
        // A plain screen is shown first, and the tested screen is pushed onto its navigation
        // controller without animation. This gives the bar a back button beside the title. One
        // tick lets the push settle. The plain screen must have a navigation controller once
        // shown, since it is asked for one.
        const auto below = platform::ViewController::make<platform::ViewController>();
        driver.showScreen(below);
        below->navigationController()->pushViewController(screen, false);
        driver.advance(1);
    }
};

TEST_P(LargestFontSnapshotTest, TransferFormWithItsTitleBesideTheBackButton) {
    // A stored account of kind "03", which the pinned texts name as a savings account, gives the
    // form an account to offer.
    storeAccount("0300123459941", "p3", "03");
    auto form = fromStoryboard("transfertootherViewController");
    ASSERT_TRUE(form);
    showPushed(form);
    expectScreenMatches("transfer_to_other_form_largest_font");
}

// Branch 110 has the longest address and telephone of the shipped list.
TEST_P(LargestFontSnapshotTest, BranchFinderWithTheLongestBranch) {
    auto screen = screenFromStoryboard<BKMapViewController>();
    ASSERT_TRUE(screen);
    showPushed(screen);
    // The code is typed one key at a time and the go button is tapped. Two ticks are then
    // advanced, and exactly one annotation must be on the map before the picture is taken.
    testing_support::typeKeyByKey(driver, screen->branchCode(), "110");
    driver.tap(screen->buttonGo());
    driver.advance(2);
    ASSERT_EQ(screen->mapView()->annotations().size(), 1u);
    expectScreenMatches("branch_finder_largest_font");
}

TEST_P(LargestFontSnapshotTest, InboxReadingPanel) {
    // A single stored balance reply. Tapping its row, the first one, opens the reading panel with
    // its title.
    storeReply("BKAccountBalanceService", "bal1acc.wrongpassword");
    auto inbox = screenFromStoryboard<BKMessageViewController>();
    ASSERT_TRUE(inbox);
    showPushed(inbox);
    driver.tapRow(inbox->tableView(), {0, 0});
    driver.advance(1);
    expectScreenMatches("inbox_panel_largest_font");
}

TEST_P(LargestFontSnapshotTest, PasscodeLoginWithTheFingerprintCaption) {
    auto& utility = BKUtility::sharedUtility();
    // The mobile number and code are set on the shared utility before the passcode screen is made.
    // That screen is shown on its own, not pushed.
    utility.setMobileNumber("989121110001");
    utility.setCode("Q7m2Kd83");
    driver.showScreen(platform::ViewController::make<BKPassCodeViewController>());
    driver.advance(1);
    expectScreenMatches("passcode_login_largest_font");
}

TEST_P(LargestFontSnapshotTest, StatementWithALongBalanceInItsHeader) {
    auto receipt = std::dynamic_pointer_cast<BKBillReceiptTableViewController>(
        fromStoryboard("billReceiptTableViewController"));
    ASSERT_TRUE(receipt);
    // The header's balance text runs past the screen's width in either language. The negative
    // amount's sign is written after the number in Persian and before it in English.
    if (english()) {
        receipt->setTitleDesc("Account 0100001234567, balance 125,000,000,000 Rial");
        receipt->setDescreptions({"Salary deposit", "Card purchase"});
        receipt->setAmounts({"1,250,000 Rial", "-320,000 Rial"});
    } else {
        receipt->setTitleDesc("حساب 0100001234567، موجودی 125,000,000,000 ریال");
        receipt->setDescreptions({"واریز حقوق", "خرید با کارت"});
        receipt->setAmounts({"1,250,000 ریال", "320,000- ریال"});
    }
    receipt->setTimes({"03/12 ", "03/14 "});
    showPushed(receipt);
    expectScreenMatches("statement_receipt_largest_font");
}

TEST_P(LargestFontSnapshotTest, AboutWithTheSupportAddress) {
    // About is presented over a plain screen inside a navigation controller of its own, not
    // pushed, so its bar holds no back button.
    const auto below = platform::ViewController::make<platform::ViewController>();
    driver.showScreen(below);
    below->presentViewController(platform::NavigationController::initWithRootViewController(
                                     platform::ViewController::make<BKAboutViewController>()),
                                 false);
    driver.advance(1);
    expectScreenMatches("about_largest_font");
}

TEST_P(LargestFontSnapshotTest, IBANCalculatorWithItsResult) {
    auto calculator =
        std::dynamic_pointer_cast<BKCalculateBinViewController>(fromStoryboard("calculateBinViewController"));
    ASSERT_TRUE(calculator);
    showPushed(calculator);
    // The account number is typed key by key and editing is ended, which takes away the keyboard.
    // Then the calculate row {1, 0} is tapped, and the result must exist before the picture is
    // taken.
    testing_support::typeKeyByKey(driver, calculator->accountField(), "0100123456000");
    calculator->view()->endEditing(true);
    driver.tapRow(calculator->tableView(), {1, 0});
    driver.advance(1);
    ASSERT_TRUE(calculator->bejayeAlert());
    expectScreenMatches("iban_calculator_largest_font");
}

TEST_P(LargestFontSnapshotTest, AccountSettingsMenu) {
    // The account settings menu is made from the screen catalog by its name, and is null if the
    // catalog does not know the name.
    auto menu = BKScreenCatalog::make("BKAccountViewController");
    ASSERT_TRUE(menu);
    showPushed(menu);
    expectScreenMatches("account_settings_largest_font");
}

// Each test runs once in Persian and once in English, named after its reference.
INSTANTIATE_TEST_SUITE_P(BothLanguages, LargestFontSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace largest_font_snapshot_test
