// The four cheque forms side by side: what an untouched form reports, the fields as typed and as sent,
// the limits while typing, the account choice of the forms that act for a stored account, what closes
// the keyboard, the agreement box, and the transmission form's saved account numbers and rules.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountManagementViewController.h"
#include "cheques_loans_insurance/BKChequeAmountViewController.h"
#include "cheques_loans_insurance/BKChequeDateViewController.h"
#include "cheques_loans_insurance/BKChequeTransmissionViewController.h"
#include "cheques_loans_insurance/BKInquiryChequeViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Keyboard.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FailureLines.h"
#include "testing/FormTyping.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace cheque_forms_test {
namespace {

using testing_support::ScriptedReply;

std::string text(const std::string& key) {
    return BKLocalizedString(key);
}

// Where each form keeps what the customer types; -1 for a field the form does not have.
struct FormLayout {
    const char* identifier;
    const char* className;
    int chequeNumberTag;
    int amountTag;
    int passwordTag;
    int accountNumberTag;
    int sendSection;
};

const FormLayout kAmountForm = {"chequeamountViewController",
                                "BKChequeAmountViewController",
                                BKChequeAmountViewController::kChequeNumberTag,
                                BKChequeAmountViewController::kAmountTag,
                                BKChequeAmountViewController::kPasswordTag,
                                -1,
                                BKChequeAmountViewController::kSendSection};
const FormLayout kInquiryForm = {"inquirychequeViewController",
                                 "BKInquiryChequeViewController",
                                 BKInquiryChequeViewController::kChequeNumberTag,
                                 -1,
                                 BKInquiryChequeViewController::kPasswordTag,
                                 -1,
                                 BKInquiryChequeViewController::kSendSection};
const FormLayout kDateForm = {"chequeDateViewController",
                              "BKChequeDateViewController",
                              BKChequeDateViewController::kChequeNumberTag,
                              BKChequeDateViewController::kAmountTag,
                              -1,
                              -1,
                              BKChequeDateViewController::kSendSection};
const FormLayout kTransmissionForm = {"chequeTransmissionViewController",
                                      "BKChequeTransmissionViewController",
                                      -1,
                                      -1,
                                      BKChequeTransmissionViewController::kPasswordTag,
                                      BKChequeTransmissionViewController::kAccountNumberTag,
                                      BKChequeTransmissionViewController::kSendSection};

// The picker under its storyboard identifier, whatever the start-up registered there.
void registerAccountPicker() {
    platform::Storyboard::registerScreenInAllLanguages("accountmanagementViewController", [] {
        return platform::ViewController::make<BKAccountManagementViewController>();
    });
}

class ChequeFormsTest : public ScreenTest {
protected:
    ChequeFormsTest() {
        registerAccountPicker();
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

    std::shared_ptr<BKFormTableViewController> show(const FormLayout& layout) {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(layout.identifier);
        auto form = std::dynamic_pointer_cast<BKFormTableViewController>(made);
        EXPECT_TRUE(form) << layout.identifier;
        if (!form)
            return nullptr;
        EXPECT_EQ(form->className(), layout.className);
        driver.showScreen(form);
        form->tableView()->layoutIfNeeded();
        return form;
    }

    // Types `typed` key by key into the field tagged `tag`; false when a key was refused (a grouped
    // field refuses every key and rewrites itself).
    bool type(BKFormTableViewController& form, int tag, const std::string& typed) {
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

    std::string shown(BKFormTableViewController& form, int tag) {
        auto field = form.fieldWithTag(tag);
        return field ? field->text() : "<no field>";
    }

    // The transmission form's number as the saved-entry list leaves it in the field (typing into the
    // field would open the list).
    void putAccountNumber(BKFormTableViewController& form, const std::string& number) {
        auto field = form.fieldWithTag(kTransmissionForm.accountNumberTag);
        ASSERT_TRUE(field);
        field->setText(number);
        form.textFieldDidEndEditing(*field);
    }

    void tapAccountRow(BKFormTableViewController& form) {
        driver.tapRow(form.tableView(), {BKSourceAccountFormViewController::kAccountSection, 0});
        driver.advance(platform::kPushTransitionDuration);
    }

    void tapSend(BKFormTableViewController& form, const FormLayout& layout) {
        driver.tapRow(form.tableView(), {layout.sendSection, 0});
        driver.runUntilIdle();
    }

    void agree(BKFormTableViewController& form) {
        driver.tapRow(form.tableView(), {BKChequeAmountViewController::kAgreementSection, 0});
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

    static std::string attention1(const std::string& message) {
        return text("APPLICATION_UI_ATTENTION1") + " / " + message;
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(ChequeFormsTest, AnUntouchedFormNamesEveryMissingValueInOrder) {
    const std::vector<std::pair<FormLayout, std::vector<std::string_view>>> cases = {
        {kAmountForm,
         {"APPLICATION_UI_PLEASESELECTACCOUNT", "APPLICATION_UI_PLEASEENTERAMOUNT",
          "APPLICATION_UI_PLEASEENTERCHEQUENUMBER", "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD",
          "APPLICATION_UI_AGREEMENT"}},
        {kInquiryForm,
         {"APPLICATION_UI_PLEASESELECTACCOUNT", "APPLICATION_UI_PLEASEENTERCHEQUENUMBER",
          "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"}},
        {kDateForm,
         {"APPLICATION_UI_PLEASESELECTACCOUNT", "APPLICATION_UI_PLEASEENTERCHEQUENUMBER",
          "APPLICATION_UI_PLEASEENTERAMOUNT"}},
        {kTransmissionForm,
         {"APPLICATION_UI_PLEASEENTERACCOUNT", "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"}},
    };
    for (const auto& [layout, keys] : cases) {
        SCOPED_TRACE(layout.identifier);
        auto form = show(layout);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->title(), text(std::string(layout.className) + "_Title"));
        tapSend(*form, layout);
        EXPECT_EQ(takeAlert(), attention1(testing_support::failureLines(keys)));
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

// A short cheque number goes with zeros in front, the amount shows grouped and goes bare, the fields go
// in each command's own order, the maturity date unturned is today in the Persian calendar, and the
// bank's text is shown as it came with the form kept as it was.
TEST_F(ChequeFormsTest, AFilledFormSendsItsFieldsInTheBanksOrder) {
    const std::string account = "0100123456000";
    storeAccount(account, "j1");
    // 2017-10-01 at noon, the 9th day of the 7th month of 1396.
    env.clock().setWallDate(platform::Date{1'506'859'200});
    struct Case {
        FormLayout layout;
        std::string request;
        std::string reply;
    };
    const std::vector<Case> cases = {
        {kAmountForm, "caa 0000000123 7391 j1 1234567", "caa0caa.done"},
        {kInquiryForm, "chk 0000000123 7391 j1", "chk0chk.unknown"},
        {kDateForm, "chd j1 0000000123 1234567 13960709", "chd0chd.done"},
        {kTransmissionForm, "cht " + account + " 7391", "cht0cht.done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout.identifier);
        auto form = show(c.layout);
        ASSERT_TRUE(form);
        if (c.layout.accountNumberTag < 0)
            tapAccountRow(*form);
        else
            putAccountNumber(*form, account);
        if (c.layout.chequeNumberTag >= 0) {
            EXPECT_TRUE(type(*form, c.layout.chequeNumberTag, "123"));
        }
        if (c.layout.amountTag >= 0) {
            type(*form, c.layout.amountTag, "1234567");
            EXPECT_EQ(shown(*form, c.layout.amountTag), "1,234,567");
        }
        if (c.layout.passwordTag >= 0) {
            EXPECT_TRUE(type(*form, c.layout.passwordTag, "7391"));
        }
        if (c.layout.identifier == kAmountForm.identifier)
            agree(*form);
        const std::string body = request(c.request);
        for (int send = 0; send < 2; ++send) {
            SCOPED_TRACE(send == 0 ? "first send" : "the same again");
            network->expect(body, ScriptedReply::ok(c.reply));
            tapSend(*form, c.layout);
            const std::string key = c.reply.substr(4);
            EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION") + " / " + text(key));
        }
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
    }
}

// The cheque number takes ten characters where the form caps it; the maturity form takes an eleventh
// and its check refuses it. The password takes four; the amount any number of digits, shown grouped,
// of which the amount form's check allows fifteen.
TEST_F(ChequeFormsTest, LimitsWhileTypingAndTheChecksBehindThem) {
    storeAccount("0100123456000", "j1");
    struct Case {
        FormLayout layout;
        int tag;
        std::string typed;
        std::string shown;
        std::string failure; // the check's message once the other fields are right, "" none
    };
    const std::vector<Case> cases = {
        {kAmountForm, kAmountForm.chequeNumberTag, "12345678901", "1234567890", ""},
        {kInquiryForm, kInquiryForm.chequeNumberTag, "12345678901", "1234567890", ""},
        {kDateForm, kDateForm.chequeNumberTag, "12345678901", "12345678901",
         text("APPLICATION_UI_CHEQUELENGTH")},
        {kAmountForm, kAmountForm.passwordTag, "73915", "7391", ""},
        {kInquiryForm, kInquiryForm.passwordTag, "739", "739", text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE")},
        {kTransmissionForm, kTransmissionForm.passwordTag, "73915", "7391", ""},
        {kAmountForm, kAmountForm.amountTag, "123456789012345", "123,456,789,012,345", ""},
        {kAmountForm, kAmountForm.amountTag, "1234567890123456", "1,234,567,890,123,456",
         text("APPLICATION_UI_AMOUNTLENGTH")},
        {kDateForm, kDateForm.amountTag, "12345678901234567890", "12,345,678,901,234,567,890", ""},
        {kAmountForm, kAmountForm.amountTag, "0123", "0,123", text("APPLICATION_UI_AMOUNTNOTZERO")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout.identifier) + " " + c.typed);
        auto form = show(c.layout);
        ASSERT_TRUE(form);
        type(*form, c.tag, c.typed);
        EXPECT_EQ(shown(*form, c.tag), c.shown);
        form->view()->endEditing(true);
        if (c.failure.empty())
            continue;
        // Everything else right: the one failure stands alone.
        if (c.layout.accountNumberTag < 0)
            tapAccountRow(*form);
        for (const auto& [tag, value] :
             std::vector<std::pair<int, std::string>>{{c.layout.chequeNumberTag, "123"},
                                                      {c.layout.amountTag, "5000"},
                                                      {c.layout.passwordTag, "7391"}}) {
            if (tag >= 0 && tag != c.tag)
                type(*form, tag, value);
        }
        if (c.layout.identifier == kAmountForm.identifier)
            agree(*form);
        tapSend(*form, c.layout);
        EXPECT_EQ(takeAlert(), attention1(c.failure));
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

// A single stored account is taken without the picker, whatever its kind; none gives an alert; with
// several, the picker lists the current accounts only, so none of those leaves it empty (and says so).
TEST_F(ChequeFormsTest, TheAccountRowOffersCurrentAccountsOnly) {
    const FormLayout forms[] = {kAmountForm, kInquiryForm, kDateForm};
    const auto eachForm = [&](const std::function<void(BKSourceAccountFormViewController&)>& check) {
        for (const auto& layout : forms) {
            SCOPED_TRACE(layout.identifier);
            auto form = std::dynamic_pointer_cast<BKSourceAccountFormViewController>(show(layout));
            ASSERT_TRUE(form);
            tapAccountRow(*form);
            check(*form);
        }
    };
    eachForm([&](BKSourceAccountFormViewController& form) {
        EXPECT_EQ(takeAlert(), attention1(text("APPLICATION_UI_NOACCOUNT")));
        EXPECT_FALSE(form.selectedAccount());
    });

    storeAccount("0300123459941", "p3");
    eachForm([&](BKSourceAccountFormViewController& form) {
        EXPECT_EQ(driver.navigationStack().size(), 1u) << "no picker for a single account";
        ASSERT_TRUE(form.selectedAccount());
        EXPECT_EQ(form.selectedAccount()->accountcode(), "p3");
    });

    storeAccount("0200123459941", "k2");
    eachForm([&](BKSourceAccountFormViewController& form) {
        auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << "the picker is on top";
        EXPECT_EQ(picker->AccountType(), 1);
        EXPECT_EQ(picker->AccountManagementType(), 0);
        EXPECT_EQ(takeAlert(), attention1(text("APPLICATION_UI_NOCURRENTACCOUNT")));
        picker->tableView()->layoutIfNeeded();
        EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 0);
        EXPECT_FALSE(form.selectedAccount());
    });
}

// Opening the drop-down menu closes the keyboard on the amount and inquiry forms only; a tap on the table
// closes it on every form.
TEST_F(ChequeFormsTest, WhatClosesTheKeyboard) {
    const std::vector<std::pair<FormLayout, bool>> cases = {
        {kAmountForm, true}, {kInquiryForm, true}, {kDateForm, false}, {kTransmissionForm, false}};
    for (const auto& [layout, menuCloses] : cases) {
        SCOPED_TRACE(layout.identifier);
        auto form = show(layout);
        ASSERT_TRUE(form);
        const int tag = layout.passwordTag >= 0 ? layout.passwordTag : layout.chequeNumberTag;
        type(*form, tag, "7");
        ASSERT_TRUE(platform::Keyboard::shared().activeInput());
        form->menuAnimated(true);
        EXPECT_EQ(!platform::Keyboard::shared().activeInput(), menuCloses);
        type(*form, tag, "3");
        driver.tapAt(160, 540); // below the rows
        EXPECT_FALSE(platform::Keyboard::shared().activeInput());
    }
}

// Ticking the agreement box twice leaves it clear, and the check says so.
TEST_F(ChequeFormsTest, TheAgreementBoxTicksAndClears) {
    storeAccount("0100123456000", "j1");
    auto form = std::dynamic_pointer_cast<BKChequeAmountViewController>(show(kAmountForm));
    ASSERT_TRUE(form);
    tapAccountRow(*form);
    type(*form, kAmountForm.chequeNumberTag, "123");
    type(*form, kAmountForm.amountTag, "5000");
    type(*form, kAmountForm.passwordTag, "7391");
    agree(*form);
    EXPECT_TRUE(form->hasAgreed());
    agree(*form);
    EXPECT_FALSE(form->hasAgreed());
    tapSend(*form, kAmountForm);
    EXPECT_EQ(takeAlert(), attention1(text("APPLICATION_UI_AGREEMENT")));
    EXPECT_EQ(network->transferCount(), 0u);
}

// The transmission form's number comes through the saved account numbers: the list opens as the field
// begins editing, its value becomes the number, the next tap lets the customer correct it by hand, and
// the tap after that opens the list again.
TEST_F(ChequeFormsTest, TheTransmissionNumberComesThroughTheSavedAccounts) {
    auto form = std::dynamic_pointer_cast<BKChequeTransmissionViewController>(show(kTransmissionForm));
    ASSERT_TRUE(form);
    auto number = form->fieldWithTag(kTransmissionForm.accountNumberTag);
    ASSERT_TRUE(number);
    const auto presentedList = [&]() -> std::shared_ptr<BKSearchTableViewController> {
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(form->presentedViewController());
        return navigation
                   ? std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController())
                   : nullptr;
    };
    driver.tap(number);
    driver.advance(platform::kModalTransitionDuration);
    auto list = presentedList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeAccount);
    EXPECT_TRUE(form->searchIsShown());
    driver.type("0100123456000");
    driver.tapText("OK");
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_EQ(form->accountnumber(), "0100123456000");
    EXPECT_TRUE(form->leavingSearchTable());
    EXPECT_FALSE(form->searchIsShown());

    driver.tap(number);
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(form->presentedViewController()) << "corrected by hand";
    driver.tap(form->fieldWithTag(kTransmissionForm.passwordTag));
    EXPECT_FALSE(form->presentedViewController()) << "the password offers no list";
    driver.tap(number);
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_TRUE(presentedList());
}

// Persian digits typed for the account number are its digits: the bank is sent the ASCII ones. (The
// saved-entry list's number pad has ASCII keys only, so the number is mended in the field after it.)
TEST_F(ChequeFormsTest, PersianDigitsOfTheTransmissionAccountReachTheBankAsAsciiDigits) {
    auto form = show(kTransmissionForm);
    ASSERT_TRUE(form);
    auto number = form->fieldWithTag(kTransmissionForm.accountNumberTag);
    ASSERT_TRUE(number);
    driver.tap(number);
    driver.advance(platform::kModalTransitionDuration);
    driver.type("0");
    driver.tapText("OK");
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_FALSE(form->presentedViewController());
    EXPECT_TRUE(testing_support::replaceTextOf(driver, number, "۰۱۰۰۱۲۳۴۵۶۰۰۰"));
    EXPECT_TRUE(type(*form, kTransmissionForm.passwordTag, "7391"));
    network->expect(request("cht 0100123456000 7391"), ScriptedReply::ok("cht0cht.done"));
    tapSend(*form, kTransmissionForm);
    EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION") + " / " + text("cht.done"));
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// The account number: the first rule it fails, alone; then the password's.
TEST_F(ChequeFormsTest, TheTransmissionFormJudgesTheAccountNumberRuleByRule) {
    const std::string enterPassword = text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", text("APPLICATION_UI_PLEASEENTERACCOUNT")},
        {"010012345600", text("APPLICATION_UI_ACCUNTMUSTBE")},
        {"0100123456001", text("APPLICATION_UI_ACCOUNTWRONGNUMBER")},
        {"0300123459941", text("APPLICATION_UI_ACCOUNTMUSTBECURRENT")},
        {"0100123456000", ""},
    };
    for (const auto& [number, failure] : cases) {
        SCOPED_TRACE(number);
        auto form = show(kTransmissionForm);
        ASSERT_TRUE(form);
        putAccountNumber(*form, number);
        tapSend(*form, kTransmissionForm);
        EXPECT_EQ(takeAlert(), attention1(failure.empty() ? enterPassword : failure + "\n" + enterPassword));
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

} // namespace
} // namespace cheque_forms_test
