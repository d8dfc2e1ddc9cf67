// The cheque-book statement form: its rule order (with the password field that was never typed into),
// the limits while typing, the request as sent and the statement shown while the form keeps its values,
// and the account row in its own place that picks among every kind of account.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountManagementViewController.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/FailureLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cheque_book_statement_form_test {
namespace {

using testing_support::ScriptedReply;
using Form = BKSuratHesabDasteCheckViewController;

std::string text(const std::string& key) {
    return BKLocalizedString(key);
}

class ChequeBookStatementFormTest : public ScreenTest {
protected:
    ChequeBookStatementFormTest() {
        platform::Storyboard::registerScreenInAllLanguages("accountmanagementViewController", [] {
            return platform::ViewController::make<BKAccountManagementViewController>();
        });
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    void storeAccount(const std::string& number, const std::string& code) {
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName("01");
        platform::Error error;
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    std::shared_ptr<Form> show() {
        auto form = std::dynamic_pointer_cast<Form>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier(std::string(Form::kIdentifier)));
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        driver.showScreen(form);
        form->tableView()->layoutIfNeeded();
        return form;
    }

    // Types `typed` key by key; false when a key was refused.
    bool type(Form& form, int tag, const std::string& typed) {
        form.tableView()->layoutIfNeeded();
        auto field = form.fieldWithTag(tag);
        EXPECT_TRUE(field) << "field " << tag;
        if (!field)
            return false;
        driver.tap(field);
        bool taken = true;
        for (char key : typed)
            taken = field->insertText(std::string(1, key)) && taken;
        return taken;
    }

    void erase(Form& form, int tag, int keys) {
        auto field = form.fieldWithTag(tag);
        ASSERT_TRUE(field);
        driver.tap(field);
        for (int i = 0; i < keys; ++i)
            field->deleteBackward();
    }

    void tapAccountRow(Form& form) {
        driver.tapRow(form.tableView(), {Form::kChequeAccountSection, 0});
        driver.advance(platform::kPushTransitionDuration);
    }

    void tapSend(Form& form) {
        driver.tapRow(form.tableView(), {Form::kSendSection, 0});
        driver.runUntilIdle();
    }

    // The alert on screen, closed: "title / message", or "<no alert>".
    std::string takeAlert() {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        return alert->title + " / " + alert->message;
    }

    static std::string attention1(const std::vector<std::string_view>& keys) {
        return text("APPLICATION_UI_ATTENTION1") + " / " + testing_support::failureLines(keys);
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// Account, password, cheque number. A password field nobody typed into reports the length, one typed
// into and cleared reports it missing; a short one the length again.
TEST_F(ChequeBookStatementFormTest, TheRulesInOrderAndThePasswordNeverTyped) {
    struct Case {
        const char* name;
        std::string password; // typed, "" none
        int erased;           // keys deleted afterwards
        std::vector<std::string_view> keys;
    };
    const std::vector<Case> cases = {
        {"untouched",
         "",
         0,
         {"APPLICATION_UI_PLEASESELECTACCOUNT", "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE",
          "APPLICATION_UI_PLEASEENTERCHEQUENUMBER"}},
        {"typed and cleared",
         "73",
         2,
         {"APPLICATION_UI_PLEASESELECTACCOUNT", "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD",
          "APPLICATION_UI_PLEASEENTERCHEQUENUMBER"}},
        {"three characters",
         "739",
         0,
         {"APPLICATION_UI_PLEASESELECTACCOUNT", "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE",
          "APPLICATION_UI_PLEASEENTERCHEQUENUMBER"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = show();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->title(), text("BKSuratHesabDasteCheckViewController_Title"));
        if (!c.password.empty())
            type(*form, Form::kPasswordTag, c.password);
        if (c.erased > 0)
            erase(*form, Form::kPasswordTag, c.erased);
        tapSend(*form);
        EXPECT_EQ(takeAlert(), attention1(c.keys));
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

// Ten cheque characters and four password characters; the next key is refused.
TEST_F(ChequeBookStatementFormTest, LimitsWhileTyping) {
    auto form = show();
    ASSERT_TRUE(form);
    EXPECT_FALSE(type(*form, Form::kChequeNumberTag, "12345678901"));
    EXPECT_EQ(form->chequenumber(), "1234567890");
    EXPECT_FALSE(type(*form, Form::kPasswordTag, "73915"));
    EXPECT_EQ(form->accountpassword(), "7391");
    ASSERT_TRUE(form->fieldWithTag(Form::kPasswordTag));
    EXPECT_TRUE(form->fieldWithTag(Form::kPasswordTag)->isSecureTextEntry());
}

// The cheque number goes padded, then the password and the account's code; the statement fills its
// template with the fourth value twice, and the form keeps everything for a second send, which a
// refusal answers in the same alert.
TEST_F(ChequeBookStatementFormTest, AFilledFormSendsAndShowsTheStatement) {
    storeAccount("0100123456000", "j1");
    auto form = show();
    ASSERT_TRUE(form);
    type(*form, Form::kChequeNumberTag, "123");
    tapAccountRow(*form);
    ASSERT_TRUE(form->selectedAccount());
    type(*form, Form::kPasswordTag, "7391");
    const std::string body = request("cbi 0000000123 7391 j1");

    network->expect(body, ScriptedReply::ok("cbi0chb|A|B|C|D|E|F|G|"));
    tapSend(*form);
    EXPECT_EQ(takeAlert(),
              text("APPLICATION_UI_ATTENTION") + " / " +
                  platform::formatTemplate(text("cbi.a"), {"A", "B", "C", "D", "D", "E", "F", "G"}));
    ASSERT_TRUE(form->suratHesabDasteCheckService());
    const auto first = form->suratHesabDasteCheckService();

    network->expect(body, ScriptedReply::ok("cbi1cbi.unknown"));
    tapSend(*form);
    EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION") + " / " + text("cbi.unknown"));
    EXPECT_NE(form->suratHesabDasteCheckService(), first) << "a new command for each send";
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    EXPECT_EQ(driver.navigationStack().size(), 1u) << "the form stays";
}

// The account's code is screened with the typed values (the number pads offer digits only): a code
// with a character the bank cannot take stops the send.
TEST_F(ChequeBookStatementFormTest, AnAccountCodeTheScreeningRefusesSendsNothing) {
    storeAccount("0100123456000", "j&1");
    auto form = show();
    ASSERT_TRUE(form);
    type(*form, Form::kChequeNumberTag, "123");
    tapAccountRow(*form);
    ASSERT_TRUE(form->selectedAccount());
    type(*form, Form::kPasswordTag, "7391");
    tapSend(*form);
    EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION1") + " / " + BKScreeningRefusal("j&1"));
    EXPECT_EQ(network->transferCount(), 0u);
}

// The account row sits under the cheque number: a single account is taken on the tap, several open the
// picker over every kind of account.
TEST_F(ChequeBookStatementFormTest, TheAccountRowPicksAmongEveryKind) {
    auto form = show();
    ASSERT_TRUE(form);
    tapAccountRow(*form);
    EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION1") + " / " + text("APPLICATION_UI_NOACCOUNT"));

    storeAccount("0300123459941", "p3");
    EXPECT_FALSE(form->selectedAccount()) << "nothing chosen before the tap";
    tapAccountRow(*form);
    ASSERT_TRUE(form->selectedAccount());
    EXPECT_EQ(form->selectedAccount()->accountcode(), "p3");
    auto row = form->tableView()->cellForRowAtIndexPath({Form::kChequeAccountSection, 0});
    ASSERT_TRUE(row);
    EXPECT_NE(row->textLabel()->text().find("0300123459941"), std::string::npos);

    storeAccount("0200123459941", "k2");
    tapAccountRow(*form);
    auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->AccountType(), 0);
    EXPECT_EQ(picker->AccountManagementType(), 0);
    picker->tableView()->layoutIfNeeded();
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 2);
}

} // namespace
} // namespace cheque_book_statement_form_test
