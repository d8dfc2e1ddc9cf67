// The balance, total-balance and customer-number forms: what each sends for the chosen account and its
// password, and that each shows its command's answer, worded or not, in one alert. The last test reads
// a balance from the local bank through the whole road.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountBalanceViewController.h"
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKBalanceScreensRegistration.h"
#include "banking/BKAccountPasswordFormViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/commands/BKUpdateAccountInfoService.h"
#include "core/model/Account.h"
#include "platform/foundation/Bundle.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Application.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/Window.h"
#include "testing/LocalBankSession.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/ScreenCover.h"
#include "testing/StoredAccounts.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKAccountManagementCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace balance_forms_test {
namespace {

// The account picker under its storyboard identifier, whatever the start-up registered there.
void registerAccountPicker() {
    // The factory is filed under the identifier the balance form pushes when its account row is
    // tapped. The end-to-end test calls this after `BKRegisterBalanceScreens`, so the picker it
    // searches is a `BKAccountManagementViewController`.
    platform::Storyboard::registerScreenInAllLanguages("accountmanagementViewController", [] {
        return platform::ViewController::make<BKAccountManagementViewController>();
    });
}

using testing_support::ScriptedReply;

// Unlike the decoder tests' `marked`, a digit string the packer refuses gives an empty field here
// instead of dereferencing an empty optional. Every reply built from it still has its separators.
std::string marked(std::string_view digits) {
    return test_bank::packMarkedDigitPairs(digits).value_or("");
}

// Sentences of the test's own, so that the worded answers are known.
const std::map<std::string, std::string> kWordings = {
    {"bal.rial", "On %@ the balance of account%@ was %@%@."},
    {"ctb.b", "Total %@%@ on %@ at %@."},
    {"aci0a", "Customer number: %@"},
};

using testing_support::isCovered;

// A registered English customer with one stored account, the forms registered in the storyboards and
// the test's sentences in the string tables.
class BalanceFormsTest : public ScreenTest {
protected:
    // The utility is pointed at the app's store before the row is inserted, so the forms read the
    // same context that holds this account. The request names the account by its code "j1", not by
    // its number, as the "bal 7391 j1" request in the cases below shows.
    BalanceFormsTest() {
        BKRegisterBalanceScreens();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber("0100123456000");
        row->setAccountcode("j1");
        row->setName("01");
        context.save(nullptr);
    }

    // The form made from the storyboard, shown, with its only account chosen and `password` typed.
    std::shared_ptr<BKAccountPasswordFormViewController> filledForm(const std::string& identifier,
                                                                    std::string_view password) {
        // Only the English storyboard is used, so identifiers that are not registered there give
        // no form.
        auto made =
            platform::Storyboard::named("Storyboard_en")->instantiateViewControllerWithIdentifier(identifier);
        // If the identifier makes some other screen, the cast gives null. The failure names the
        // identifier, and the null is returned so the caller's `ASSERT_TRUE` stops the case.
        auto form = std::dynamic_pointer_cast<BKAccountPasswordFormViewController>(made);
        EXPECT_TRUE(form) << identifier;
        if (!form)
            return form;
        // Section 0 is the account row, which picks the single stored account. Section 1 focuses
        // the password field, and the password is then typed one key at a time, as the keyboard
        // would send it.
        driver.showScreen(form);
        driver.tapRow(form->tableView(), {0, 0});
        driver.tapRow(form->tableView(), {1, 0});
        for (char key : password)
            driver.type(std::string(1, key));
        return form;
    }

    // Members are built in declaration order, so the string tables are in place before the app
    // delegate is created and are torn down after it.
    testing_support::ResourcesWithStrings resources{
        testing_support::ResourcesWithStrings::sameInBothLanguages(kWordings)};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// Each case builds a new form from the storyboard, so no state carries from one command to the
// next.
TEST_F(BalanceFormsTest, EachFormSendsItsCommandAndShowsTheWordedAnswer) {
    struct Case {
        std::string identifier;
        std::string request;
        std::string reply;
        std::string alert;
    };
    // The request is the command, the typed password and the account code. The balance reply packs
    // the account number followed by its stamp. The sentence shows the stamp as time then date,
    // and the amount grouped by thousands. The total keeps its digits ungrouped and splits the
    // date and time into two arguments. The customer number is plain text.
    const std::vector<Case> cases = {
        {"balanceViewController", "bal 7391 j1",
         "bal0|" + marked("010012345600020260301102030") + "|+" + marked("125000000") + "|",
         "On 10:20:30 2026/03/01 the balance of account 0100123456000 was +125,000,000."},
        {"totalAccountsBalanceViewController", "ctb 7391 j1",
         "ctb0|" + marked("20260301102030") + "|-2500000|" + marked("0100987654002") + "|",
         "Total -2500000 on 2026/03/01 at 10:20:30."},
        {"getCustomerIDViewController", "aci 7391 j1", "aci0|0012345678|", "Customer number: 0012345678"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        // A silent scripted reply holds the transfer open, so the overlay can be checked before
        // any answer exists.
        network->expect(request(c.request), ScriptedReply::silence());
        auto form = filledForm(c.identifier, "7391");
        ASSERT_TRUE(form);
        // Section 2 is the send row.
        driver.tapRow(form->tableView(), {2, 0});
        ASSERT_GT(network->transferCount(), 0u);
        EXPECT_TRUE(isCovered()) << "the overlay covers the window while the request runs";
        auto transfer = network->lastTransfer();
        // Status, body and finish are delivered in the order a real transfer gives them.
        // `runUntilIdle` then lets the handling reach the main loop, where the overlay is removed
        // and the alert shown.
        transfer->respond(200);
        transfer->send(c.reply);
        transfer->finish();
        driver.runUntilIdle();

        EXPECT_FALSE(isCovered());
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, c.alert);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        // The alert is dismissed before the next case, so that case's `visibleAlert` cannot find
        // this one.
        driver.tapAlertButton(0);
        // The form keeps the account and the password for another request.
        EXPECT_EQ(form->accountpassword(), "7391");
        ASSERT_TRUE(form->selectedAccount());
        EXPECT_EQ(form->selectedAccount()->accountcode(), "j1");
    }
}

// Server refusals, replies too short for their layout and HTTP failures reach the same alert.
TEST_F(BalanceFormsTest, RefusalsAndUnreadableAnswersAreShownAsTheyCome) {
    // A "1" after the command code is a refusal whose text is a string-table key. A reply whose
    // fields stop before the layout ends reads as `ERR_BAD_FORMAT`. An HTTP status is shown
    // through its `http.` key.
    const std::vector<std::pair<ScriptedReply, std::string>> cases = {
        {ScriptedReply::ok("bal1acc.wrongpassword"), BKLocalizedString("acc.wrongpassword")},
        {ScriptedReply::ok("bal0|" + marked("0100123456000") + "|+|"), BKLocalizedString("ERR_BAD_FORMAT")},
        {ScriptedReply::ok("bal0|" + marked("010012345600020260301102030") + "|+|"),
         BKLocalizedString("ERR_BAD_FORMAT")},
        {ScriptedReply::status(504, ""), BKLocalizedString("http.504")},
    };
    // One form serves all four cases; this relies on the account and password surviving each
    // alert, as the first test checks.
    auto form = filledForm("balanceViewController", "7391");
    ASSERT_TRUE(form);
    for (const auto& [reply, text] : cases) {
        SCOPED_TRACE(text);
        network->expect(request("bal 7391 j1"), reply);
        // These scripted replies are not silent, and the alert is checked straight after the tap
        // with no run of the loop.
        driver.tapRow(form->tableView(), {2, 0});
        EXPECT_FALSE(isCovered());
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, text);
        driver.tapAlertButton(0);
    }
}

// --- Through the local bank ----------------------------------------------------------------------------

TEST(BalanceEndToEndTest, SaraReadsHerRialBalanceFromTheBank) {
    // Unlike the fixtures above, nothing is scripted here: requests go to a running local bank,
    // and the test fails early with the bank's own failure text if it did not start.
    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    testing_support::ResourcesWithStrings resources{
        testing_support::ResourcesWithStrings::sameInBothLanguages(kWordings)};
    testing_support::Driver driver(env);
    driver.launchApplication();
    // Registration follows the launch, so these screens replace anything the launch put under the
    // same identifiers.
    BKRegisterBalanceScreens();
    registerAccountPicker();
    auto& utility = BKUtility::sharedUtility();
    utility.setLanguage(1);
    utility.setMobileNumber("989121110001");
    utility.setCode("Q7m2Kd83");

    // Her accounts, as the main menu fetches them after the login.
    auto refresh = BKUpdateAccountInfoService::create();
    // More than one stored account is awaited, so the picker has a real choice and the rial
    // account has to be found by its number.
    ASSERT_EQ(refresh->sendDataInBackground(), BKSendResult::Sent);
    ASSERT_TRUE(env.runUntil([] { return testing_support::storedAccountCount() > 1; }));

    auto form = std::dynamic_pointer_cast<BKAccountBalanceViewController>(
        platform::Storyboard::named("Storyboard_en")
            ->instantiateViewControllerWithIdentifier("balanceViewController"));
    ASSERT_TRUE(form);
    driver.showScreen(form);
    driver.tapRow(form->tableView(), {0, 0});
    // Advancing by the push transition finishes the animation, so the picker is the visible
    // screen.
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker) << "the account picker is on top";
    auto pickerTable = picker->tableView();
    // The table is laid out first so that its rows have cells whose labels can be read.
    pickerTable->layoutIfNeeded();
    int rialRow = -1;
    // Every row is scanned and matched by its account-number label. If no row matches, `rialRow`
    // stays -1 and the assert below stops the test.
    for (int row = 0; row < pickerTable->numberOfRowsInSection(0); ++row) {
        auto cell =
            std::dynamic_pointer_cast<BKAccountManagementCell>(pickerTable->cellForRowAtIndexPath({0, row}));
        if (cell && cell->accountNumberLable() && cell->accountNumberLable()->text() == "0100123456000")
            rialRow = row;
    }
    ASSERT_GE(rialRow, 0);
    driver.tapRow(pickerTable, {0, rialRow});
    // Choosing a row pops the picker, which leaves the form on top with that account selected.
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);
    ASSERT_TRUE(form->selectedAccount());
    EXPECT_EQ(form->selectedAccount()->accountnumber(), "0100123456000");

    driver.tapRow(form->tableView(), {1, 0});
    driver.type("7391");
    driver.tapRow(form->tableView(), {2, 0});
    // The wait is bounded by the environment's `runUntil`, since the answer comes from the bank
    // and not from a scripted transfer.
    ASSERT_TRUE(env.runUntil([&driver] { return driver.visibleAlert().has_value(); }));
    const auto alert = driver.visibleAlert();
    EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    // The stamp comes from the bank, so only the parts of the sentence around it are pinned.
    EXPECT_THAT(alert->message, ::testing::StartsWith("On "));
    EXPECT_THAT(alert->message, ::testing::HasSubstr(" the balance of account 0100123456000 was "));
    EXPECT_THAT(alert->message, ::testing::HasSubstr("125,000,000."));
}

} // namespace
} // namespace balance_forms_test
