// Paying an insurance premium: the account services' action 10 fetches the types and opens the form (or
// shows the bank's text), the type row and its list, the form's caps and checks, "ipo" and the receipt
// it opens with the typed amount.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountServicesViewController.h"
#include "banking/BKGetInsuranceListService.h"
#include "cheques_loans_insurance/BKInsurancePayoutReceiptTableViewController.h"
#include "cheques_loans_insurance/BKInsurancePayoutViewController.h"
#include "cheques_loans_insurance/BKInsuranceTypeSelectionViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/FailureLines.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace insurance_payout_screens_test {
namespace {

using Form = BKInsurancePayoutViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldAt;

// The packed field holds the account's 13 digits, the day 14030521, trace 5001 and the booked
// amount 990000, followed by the insurance name and identifier. The booked amount differs from the
// 1250000 typed in the payment test, so the receipt shows which of the two it used.
const std::string kPaid = "ipo0ins.paid|" +
                          *test_bank::packMarkedDigitPairs("0100123456000"
                                                           "14030521"
                                                           "5001"
                                                           "990000") +
                          "|Car, third party|98765|";

// Expectations read the same localized table the screens use, so they follow the shipped wording
// rather than fixed text.
std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

// This matches the default "gil" reply of openForm. "Fire, flood" keeps its comma because only the
// first comma splits a field.
const BKInsuranceList kTwoTypes = {{"101", "Car"}, {"205", "Fire, flood"}};

class InsurancePayoutScreensTest : public ScreenTest {
protected:
    // `app` is a member initializer, so it already exists here. One Account row with code "j1" is
    // saved before any screen opens. It is the account the account row chooses, which is why "ipo"
    // later carries "j1". A failed save fails the test and reports the store's error description.
    InsurancePayoutScreensTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber("0100123456000");
        row->setAccountcode("j1");
        row->setName("01");
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
    }

    std::shared_ptr<BKAccountServicesViewController> showMenu() {
        auto menu = platform::ViewController::make<BKAccountServicesViewController>();
        driver.showScreen(menu);
        return menu;
    }

    // The form pushed by the menu as "gil" answered `reply`.
    std::shared_ptr<Form> openForm(const std::string& reply = "gil0|101,Car|205,Fire, flood|") {
        auto menu = showMenu();
        // The "gil" expectation must be registered before the push, because pushing the action
        // sends the request at once.
        network->expect(request("gil"), ScriptedReply::ok(reply));
        menu->pushView(BKAccountServicesViewController::kInsuranceAction);
        // Running until idle delivers the scripted reply. Advancing by the push duration then
        // finishes the form's push so it becomes the visible screen.
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
        auto form = std::dynamic_pointer_cast<Form>(driver.visibleScreen());
        EXPECT_TRUE(form);
        if (form)
            form->tableView()->layoutIfNeeded();
        return form;
    }

    // Pastes `value` over the field's text (testing_support::pasteText).
    static void enter(Form& form, int section, int row, const std::string& value) {
        auto target = textFieldAt(form, {section, row});
        // In this void helper, an ASSERT failure returns only from the helper. The calling test
        // goes on and fails later on its own checks.
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }
    static void enterId(Form& form, const std::string& value) {
        enter(form, Form::kInsuranceSection, 1, value);
    }
    static void enterPassword(Form& form, const std::string& value) {
        enter(form, Form::kSecretSection, 0, value);
    }
    static void enterAmount(Form& form, const std::string& value) {
        enter(form, Form::kSecretSection, 1, value);
    }
    static std::string typeRowText(Form& form) {
        auto cell = form.tableView()->cellForRowAtIndexPath({Form::kInsuranceSection, Form::kTypeRow});
        // An unlaid row gives "<no cell>" rather than a null dereference, so a missing cell shows
        // up as a readable mismatch.
        return cell ? cell->textLabel()->text() : "<no cell>";
    }
    void tapTypeRow(Form& form) {
        driver.tapRow(form.tableView(), {Form::kInsuranceSection, Form::kTypeRow});
        // The tap may push the type list, so the push duration is advanced. After a single type,
        // the form simply stays visible.
        driver.advance(platform::kPushTransitionDuration);
    }
    // Choosing the account pushes nothing, so no time is advanced.
    void tapAccountRow(Form& form) { driver.tapRow(form.tableView(), {Form::kAccountSection, 0}); }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// Action 10 sends "gil" from the menu, keeps the command and opens no screen itself; the list opens the
// form with the types, in the bank's order.
TEST_F(InsurancePayoutScreensTest, ActionTenFetchesTheTypesAndOpensTheForm) {
    auto menu = showMenu();
    network->expect(request("gil"), ScriptedReply::ok("gil0|101,Car|205,Fire, flood|"));
    menu->pushView(BKAccountServicesViewController::kInsuranceAction);
    // The menu holds the "gil" command as soon as the action is pushed, before any reply arrives.
    ASSERT_TRUE(menu->getInsuranceListService());
    driver.runUntilIdle();
    driver.advance(platform::kPushTransitionDuration);
    // Once the list arrives, the waiting overlay is gone and exactly the menu and the form are on
    // the stack.
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKAccountServicesViewController",
                                                                  "BKInsurancePayoutViewController"}));
    auto form = std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->insurances(), kTwoTypes);
    // Zero unmet expectations shows that "gil" was sent and matched the expected request.
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// A text instead of the list (the bank's, or a reply off its layout) takes the overlay away and is shown;
// the menu stays and its tiles are free again.
TEST_F(InsurancePayoutScreensTest, ATextInsteadOfTheListIsShownOverTheMenu) {
    const struct {
        const char* reply;
        std::string shown;
    } cases[] = {{"gil1ins.none", text("ins.none")}, {"gil0ins.list|101 Car|", text("ERR_BAD_FORMAT")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Each case starts from a freshly shown menu and a new expectation, so the first case's
        // alert cannot carry over.
        auto menu = showMenu();
        network->expect(request("gil"), ScriptedReply::ok(c.reply));
        menu->pushView(BKAccountServicesViewController::kInsuranceAction);
        driver.runUntilIdle();
        EXPECT_FALSE(testing_support::isCovered());
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, c.shown);
        driver.tapAlertButton(0);
        EXPECT_EQ(driver.visibleScreen(), menu);
        // After the alert is dismissed, the menu's tiles are no longer marked pushed, so the
        // action can be chosen again.
        EXPECT_FALSE(menu->tileGrid()->isPushed());
    }
}

// A single type is chosen at once; several open the list, whose tap chooses and goes back; an empty list
// opens an empty list and the form still asks for a type.
TEST_F(InsurancePayoutScreensTest, TheTypeRowChoosesASingleTypeAtOnceAndOtherwiseOpensTheList) {
    {
        // A single type " Car " is trimmed to "Car". Before any choice, the row shows the prompt
        // text.
        auto form = openForm("gil0|101, Car |");
        ASSERT_TRUE(form);
        EXPECT_EQ(typeRowText(*form), text("APPLICATION_UI_INSURANCE_TYPE"));
        tapTypeRow(*form);
        // With one type, the tap chooses it directly and pushes no list.
        EXPECT_EQ(driver.visibleScreen(), form) << "no list for a single type";
        EXPECT_EQ(form->insuranceType(), "101");
        EXPECT_EQ(typeRowText(*form), "Insurance: Car");
    }
    {
        auto form = openForm();
        ASSERT_TRUE(form);
        tapTypeRow(*form);
        auto list = std::dynamic_pointer_cast<BKInsuranceTypeSelectionViewController>(driver.visibleScreen());
        ASSERT_TRUE(list);
        auto table = list->tableView();
        table->layoutIfNeeded();
        ASSERT_EQ(table->numberOfRowsInSection(0), 2);
        EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->textLabel()->text(), "Fire, flood");
        // Tapping row 1 chooses the second type in the bank's order, 205, and pops back to the
        // form.
        driver.tapRow(table, {0, 1});
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.visibleScreen(), form);
        EXPECT_EQ(form->insuranceType(), "205");
        EXPECT_EQ(typeRowText(*form), "Insurance: Fire, flood");
    }
    {
        auto form = openForm("gil0|");
        ASSERT_TRUE(form);
        tapTypeRow(*form);
        auto list = std::dynamic_pointer_cast<BKInsuranceTypeSelectionViewController>(driver.visibleScreen());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
        // The empty list is left without a choice, so the form's checks still report that no type
        // is selected.
        driver.rootNavigationController()->popViewControllerAnimated(false);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_NE(form->failedChecks().find(text("APPLICATION_UI_PLEASE_SELECT_INSURANCE_TYPE")),
                  std::string::npos);
    }
}

// Without a delegate a tap on a type tells no one and the list stays.
TEST_F(InsurancePayoutScreensTest, ATypeListWithoutADelegateIgnoresTaps) {
    // The list is built straight from its screen identifier, with no delegate ever set.
    auto list = std::dynamic_pointer_cast<BKInsuranceTypeSelectionViewController>(
        BKInstantiateLanguageScreen(BKInsuranceTypeSelectionViewController::kIdentifier));
    ASSERT_TRUE(list);
    list->setInusurances(kTwoTypes);
    // A probe screen sits underneath so the list has something to pop back to. The list still
    // being visible after the tap shows that no pop happened.
    driver.showScreen(platform::ViewController::make<ProbeTableScreen>());
    driver.rootNavigationController()->pushViewController(list, false);
    driver.advance(platform::kPushTransitionDuration);
    list->tableView()->layoutIfNeeded();
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    driver.tapRow(list->tableView(), {0, 0});
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), list);
}

// Each field caps its input at its own length: the identifier at 20 characters and the password at
// 4. A paste that would go over the cap is refused whole and the earlier text stays. The amount is
// kept as plain digits while the field shows them grouped by thousands.
TEST_F(InsurancePayoutScreensTest, TheFieldsCapTheIdentifierAndThePasswordAndGroupTheAmount) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto password = textFieldAt(*form, {Form::kSecretSection, 0});
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSecureTextEntry());
    enterId(*form, std::string(20, '7'));
    enterId(*form, std::string(21, '7'));
    EXPECT_EQ(form->insuranceId(), std::string(20, '7')) << "a 21st character is refused";
    enterPassword(*form, "7391");
    enterPassword(*form, "73915");
    EXPECT_EQ(form->accountpassword(), "7391") << "a fifth character is refused";
    enterAmount(*form, "1234567");
    EXPECT_EQ(form->amount(), "1234567");
    EXPECT_EQ(textFieldAt(*form, {Form::kSecretSection, 1})->text(), "1,234,567");
}

// Every failed rule in one text, in order: account, password, amount, identifier, type.
TEST_F(InsurancePayoutScreensTest, ChecksJoinEveryFailureInOrder) {
    // Fifteen nines pass and sixteen fail the length rule. "0" followed by fifteen nines is also
    // sixteen characters, and it is expected to fail both the zero rule and the length rule, in
    // that order. A three-character password triggers the must-be message.
    const std::string zero = text("APPLICATION_UI_AMOUNTNOTZERO");
    const std::string tooLong = text("APPLICATION_UI_AMOUNTLENGTH");
    const struct {
        bool chooseAccount;
        bool chooseType;
        std::string password;
        std::string amount;
        std::string id;
        std::string failures;
    } cases[] = {
        {false, false, "", "", "",
         testing_support::failureLines(
             {"APPLICATION_UI_PLEASESELECTACCOUNT", "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD",
              "APPLICATION_UI_PLEASEENTERAMOUNT", "APPLICATION_UI_PLEASE_ENTER_INSURANCE_ID",
              "APPLICATION_UI_PLEASE_SELECT_INSURANCE_TYPE"})},
        {true, true, "7391", "990000", "98765", ""},
        {true, true, "739", "990000", "98765", text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE")},
        {true, true, "7391", "0", "98765", zero},
        {true, true, "7391", std::string(15, '9'), "98765", ""},
        {true, true, "7391", std::string(16, '9'), "98765", tooLong},
        {true, true, "7391", "0" + std::string(15, '9'), "98765", zero + "\n" + tooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + " " + c.amount + " " + c.id);
        // Each case reopens the form with a single type, so tapping the type row chooses 101 at
        // once without a list.
        auto form = openForm("gil0|101,Car|");
        ASSERT_TRUE(form);
        if (c.chooseAccount)
            tapAccountRow(*form);
        if (c.chooseType)
            tapTypeRow(*form);
        enterPassword(*form, c.password);
        enterAmount(*form, c.amount);
        enterId(*form, c.id);
        EXPECT_EQ(form->failedChecks(), c.failures);
    }
}

// What the bank cannot read stops the payment after the checks have passed: the password, the
// identifier and the type from the list are all screened.
TEST_F(InsurancePayoutScreensTest, ValuesTheBankCannotReadAreNotSent) {
    const struct {
        const char* list;
        std::string password;
        std::string id;
    } cases[] = {
        {"gil0|101,Car|", "7&91", "98765"},
        {"gil0|101,Car|", "7391", "98&65"},
        {"gil0|101,Car|", "7391", "\u0633\u06F8\u06F7"},
        {"gil0|1&1,Car|", "7391", "98765"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.password + " " + c.id);
        auto form = openForm(c.list);
        ASSERT_TRUE(form);
        tapAccountRow(*form);
        tapTypeRow(*form);
        enterPassword(*form, c.password);
        enterAmount(*form, "990000");
        enterId(*form, c.id);
        // The checks must pass first, so any refusal that follows comes from the screening done on
        // send.
        ASSERT_EQ(form->failedChecks(), "");
        const auto sent = network->transferCount();
        driver.tapRow(form->tableView(), {Form::kSendSection, 0});
        driver.runUntilIdle();
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION1"));
        // Only the opening line of the message is fixed. Whatever follows the newline is not
        // checked.
        EXPECT_TRUE(alert->message.starts_with(text("APPLICATION_UI_NONASCII") + "\n")) << alert->message;
        // An unchanged transfer count shows that nothing reached the network.
        EXPECT_EQ(network->transferCount(), sent);
        driver.tapAlertButton(0);
    }
}

// "ipo" carries the password, the account's code, the amount, the type and the identifier; the bank's
// text keeps the form; a paid premium opens the receipt with the typed amount, not the booked one.
TEST_F(InsurancePayoutScreensTest, ThePaymentSendsTheFormAndOpensTheReceiptWithTheTypedAmount) {
    auto form = openForm("gil0|101,Car|");
    ASSERT_TRUE(form);
    tapAccountRow(*form);
    tapTypeRow(*form);
    enterPassword(*form, "7391");
    enterAmount(*form, "1250000");
    enterId(*form, "98765");

    // The request carries the password, the account code, the typed amount, the type and the
    // identifier, in that order. A refusal from the bank is titled APPLICATION_UI_ATTENTION, not
    // the screening alert's ATTENTION1.
    network->expect(request("ipo 7391 j1 1250000 101 98765"), ScriptedReply::ok("ipo1acc.wrongpassword"));
    driver.tapRow(form->tableView(), {Form::kSendSection, 0});
    driver.runUntilIdle();
    auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("acc.wrongpassword"));
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.visibleScreen(), form);
    // After the refusal, the form keeps the typed values, so the same request can be sent again
    // unchanged.
    EXPECT_EQ(form->amount(), "1250000") << "the values stay for another try";

    // The paid reply books 990000, but the receipt shows the typed 1250000. Its SMS text instead
    // fills the "ipo.a" template with the booked amount grouped as "990,000", in this order:
    // source, name, identifier, day, amount, trace.
    network->expect(request("ipo 7391 j1 1250000 101 98765"), ScriptedReply::ok(kPaid));
    driver.tapRow(form->tableView(), {Form::kSendSection, 0});
    driver.runUntilIdle();
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(testing_support::isCovered());
    auto receipt =
        std::dynamic_pointer_cast<BKInsurancePayoutReceiptTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->source(), "0100123456000");
    EXPECT_EQ(receipt->insuranceName(), "Car, third party");
    EXPECT_EQ(receipt->insuranceId(), "98765");
    EXPECT_EQ(receipt->amount(), "1250000");
    EXPECT_EQ(receipt->time(), std::optional<std::string>("1403/05/21"));
    EXPECT_EQ(receipt->traceNo(), "5001");
    EXPECT_EQ(receipt->smsContent(),
              platform::formatTemplate(text("ipo.a"), {"0100123456000", "Car, third party", "98765",
                                                       "1403/05/21", "990,000", "5001"}));
    // Both scripted "ipo" replies were consumed, so exactly the two expected sends took place.
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

} // namespace
} // namespace insurance_payout_screens_test
