// The two forms of the account subsystem's settings menu for transfers to a mobile number: the permission
// ("tmp") on the shared account-and-password form, and the registration of accounts ("rep") with its
// checks, the rows it rebuilds and the overlay that ends on every outcome.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/commands/BKAccountList.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileService.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileViewController.h"
#include "mobile_qr_transfers/BKTransferToMobilePermissionViewController.h"
#include "platform/foundation/Format.h"
#include "platform/net/URLError.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mobile_transfer_accounts_forms_test {
namespace {

using Registration = BKTransferAccountsToMobileViewController;
using Permission = BKTransferToMobilePermissionViewController;
using testing_support::isCovered;
using testing_support::ScriptedReply;
using testing_support::TextEntry;
using testing_support::textFieldAt;
using testing_support::typeInto;

// At the start, the store holds only the rial account. The euro and savings numbers appear only in
// the lists the bank sends back.
const std::string kRial = "0100123456000";
const std::string kSavings = "0200001001009";
const std::string kEuro = "0300123459941";

// Expectations read the shipped English tables through the app's own lookup, so a changed table
// text changes the expectation too.
std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

class MobileTransferAccountsFormsTest : public ScreenTest {
protected:
    // The utility's context points at the app's store before any screen loads, and the store is
    // reset to the single default rial row. Every test therefore starts from exactly one account.
    MobileTransferAccountsFormsTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        EXPECT_TRUE(BKReplaceAccountRows(*app->managedObjectContext(), {{kRial, "j1", "01", true}}));
    }

    // The screen is made from the English storyboard under its class's identifier. A wrong class
    // is reported by the name of what was made, and null is returned so callers can stop with
    // ASSERT_TRUE. Only a screen of the right type is shown.
    template <class Screen> std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier));
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen)
            driver.showScreen(screen);
        return screen;
    }

    // The registration form with Sara's rial account and its password typed.
    std::shared_ptr<Registration> filledRegistration() {
        auto screen = show<Registration>();
        if (screen) {
            // Typed entry goes through the field's own insertion path, so the field's length and
            // digit rules apply just as they do for a user.
            typeInto(driver, textFieldAt(*screen->tableView(), Registration::kAccountNumberTag), kRial,
                     TextEntry::Typed);
            typeInto(driver, textFieldAt(*screen->tableView(), Registration::kPasswordTag), "7391",
                     TextEntry::Typed);
        }
        return screen;
    }

    // Rows are fetched with no predicate, no sort and no limit, so they come in stored order. No
    // default marker is added, so rows compare only by number, code and name.
    std::vector<std::string> storedAccounts() {
        std::vector<std::string> rows;
        for (const auto& object : app->managedObjectContext()->executeFetchRequest(
                 platform::FetchRequest{Account::kEntityName, std::nullopt, {}, 0}, nullptr)) {
            const auto row = std::dynamic_pointer_cast<Account>(object);
            rows.push_back(row->accountnumber() + " " + row->accountcode() + " " + row->name());
        }
        return rows;
    }

    // The one alert shown: title, message and buttons; "<no alert>" without one. The alert is closed.
    std::string takeAlert() {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        std::string shown = alert->title + " / " + alert->message;
        for (const auto& button : alert->buttonTitles)
            shown += " / " + button;
        // Tapping the first button closes the alert, so the next read in a loop cannot see a stale
        // one.
        driver.tapAlertButton(0);
        return shown;
    }

    // Each fixture instance creates its own app delegate, so store and screen state do not carry
    // over between tests.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// --- Permission --------------------------------------------------------------------------------------

// The password goes first and the account's code second; an empty answer is still shown, and the form
// keeps the account and the hidden password for another send.
TEST_F(MobileTransferAccountsFormsTest, PermissionSendsTheAccountCodeSecondAndShowsAnEmptyAnswer) {
    auto screen = show<Permission>();
    ASSERT_TRUE(screen);
    // With one stored account, tapping the row selects it at once without a picker.
    driver.tapRow(screen->tableView(), {Permission::kAccountSection, 0});
    ASSERT_TRUE(screen->selectedAccount()) << "the only account is chosen at once";
    typeInto(driver, textFieldAt(*screen->tableView(), Permission::kPasswordSection), "7391",
             TextEntry::Typed);
    EXPECT_TRUE(testing_support::textFieldAt(*screen->tableView(), {Permission::kPasswordSection, 0})
                    ->isSecureTextEntry());

    // The expected request puts the password before the account code. "tmp0|1|" is a data reply,
    // so the alert's message is empty, which gives the two blanks between the separators below.
    network->expect(request("tmp 7391 j1"), ScriptedReply::ok("tmp0|1|"));
    driver.tapRow(screen->tableView(), {Permission::kSendSection, 0});
    driver.runUntilIdle();
    EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION") + " /  / " + text("APPLICATION_UI_OK"));
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    // After the send, the form keeps both values and is ready for another send.
    EXPECT_EQ(screen->accountpassword(), "7391");
    ASSERT_TRUE(screen->selectedAccount());
    EXPECT_EQ(screen->selectedAccount()->accountcode(), "j1");
}

// --- Registration: checks ----------------------------------------------------------------------------

TEST_F(MobileTransferAccountsFormsTest, RegistrationChecksTheNumberThenThePassword) {
    const std::string enterNumber = text("APPLICATION_UI_PLEASEENTERACCOUNT");
    const std::string wrongNumber = text("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    const std::string enterPassword = text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    struct Case {
        std::string number;
        std::string password;
        std::string failures;
    };
    // Failures appear number first, then password, joined by a newline. A 13-digit number
    // differing from kRial only in its last digit is still refused, so the check covers more than
    // length. A three-digit password passes.
    const std::vector<Case> cases = {
        {"", "", enterNumber + "\n" + enterPassword},
        {"010012345600", "7", wrongNumber},
        {"0100123456001", "7391", wrongNumber},
        {kRial, "", enterPassword},
        {kRial, "739", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        auto screen = show<Registration>();
        ASSERT_TRUE(screen);
        typeInto(driver, textFieldAt(*screen->tableView(), Registration::kAccountNumberTag), c.number,
                 TextEntry::Typed);
        typeInto(driver, textFieldAt(*screen->tableView(), Registration::kPasswordTag), c.password,
                 TextEntry::Typed);
        EXPECT_EQ(screen->failedChecks(), c.failures);
        // This runs for the three 13-digit cases. Once the field is full, inserting another digit
        // is refused.
        if (c.number.size() == BKAccountNumber::kLength) {
            auto field =
                testing_support::textFieldAt(*screen->tableView(), {Registration::kAccountNumberTag, 0});
            ASSERT_TRUE(field);
            EXPECT_FALSE(field->insertText("7")) << "a 14th digit is refused";
        }
    }
    // A fresh, empty form is used here. Both fields use the ASCII number pad, and only the
    // password field hides its text.
    auto screen = show<Registration>();
    ASSERT_TRUE(screen);
    for (const int tag : {Registration::kAccountNumberTag, Registration::kPasswordTag}) {
        auto field = testing_support::textFieldAt(*screen->tableView(), {tag, 0});
        ASSERT_TRUE(field);
        EXPECT_EQ(field->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
        EXPECT_EQ(field->isSecureTextEntry(), tag == Registration::kPasswordTag);
    }
    // Sending with both fields empty shows both failures under the ATTENTION1 title. No transfer
    // reaches the network.
    driver.tapRow(screen->tableView(), {Registration::kSendSection, 0});
    EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION1") + " / " + enterNumber + "\n" + enterPassword +
                               " / " + text("APPLICATION_UI_OK"));
    EXPECT_EQ(network->transferCount(), 0u);
}

// An account number pasted in Persian digits (the screen's ASCII digit pad has no key for them) is the
// number it names: the field takes its ASCII digits, which pass the check and go to the bank.
TEST_F(MobileTransferAccountsFormsTest, RegistrationSendsANumberPastedInPersianDigitsAsAsciiDigits) {
    auto screen = show<Registration>();
    ASSERT_TRUE(screen);
    const auto number = textFieldAt(*screen->tableView(), Registration::kAccountNumberTag);
    // Pasting the number in Persian digits must leave ASCII digits in the field. Both the check
    // and the request then use them.
    typeInto(driver, number, testing_support::persianDigits(kRial), TextEntry::Pasted);
    EXPECT_EQ(number->text(), kRial);
    typeInto(driver, textFieldAt(*screen->tableView(), Registration::kPasswordTag), "7391", TextEntry::Typed);
    EXPECT_EQ(screen->failedChecks(), "");
    // A status of 1 after the word is a refusal. Its key is shown through the localized table, not
    // as raw text.
    network->expect(request("rep " + kRial + " 7391"), ScriptedReply::ok("rep1acc.wrongpassword"));
    driver.tapRow(screen->tableView(), {Registration::kSendSection, 0});
    driver.runUntilIdle();
    EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION") + " / " + text("acc.wrongpassword") + " / " +
                               text("APPLICATION_UI_OK"));
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// --- Registration: answers ---------------------------------------------------------------------------

// Three records replace the stored account in reply order; the duplicate key has its own text; a list the
// store refuses keeps the rows of before and says so, never "acc.lif".
TEST_F(MobileTransferAccountsFormsTest, RegistrationAnswersRebuildTheAccountsOrKeepThem) {
    // Three records, each a 13-digit number followed by one more digit, are packed as digit pairs
    // into a single field.
    const std::string three = *test_bank::packDigitPairs(kEuro + "4" + kRial + "5" + kSavings + "6");
    // Each rebuilt code is the account's type letter followed by the record's extra digit, and the
    // name is the type code. For example, kEuro plus "4" becomes "p4" with name "03".
    const std::vector<std::string> rebuilt = {kEuro + " p4 03", kRial + " j5 01", kSavings + " k6 02"};
    const std::string duplicate = "rep.duplicate.mobile.nos";
    struct Case {
        std::string reply;
        bool storeRefuses;
        std::string message;
        std::vector<std::string> rows;
    };
    // The duplicate list's single record, kRial plus "1", yields exactly the seeded row. So that
    // case shows the same rows whether or not they were rewritten.
    const std::vector<Case> cases = {
        {"rep0rep.done|" + three + "|0|", false, text("acc.lif"), rebuilt},
        {"rep0" + duplicate + "|" + *test_bank::packDigitPairs(kRial + "1") + "|0|",
         false,
         platform::formatTemplate(text(duplicate), {duplicate}),
         {kRial + " j1 01"}},
        {"rep0rep.done|" + three + "|0|", true, text("ERR_NOT_SAVED"), {kRial + " j1 01"}},
        {"rep1acc.wrongpassword", false, text("acc.wrongpassword"), {kRial + " j1 01"}},
    };
    // Refusing writes works on the store file. Its path is read once so each refusing case can
    // block and then unblock the Account entity.
    const std::string store = app->persistentStoreCoordinator()->storePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The store is reseeded on each pass, so every case starts from the single rial row
        // whatever the previous case saved.
        ASSERT_TRUE(BKReplaceAccountRows(*app->managedObjectContext(), {{kRial, "j1", "01", true}}));
        if (c.storeRefuses)
            testing_support::refuseStoreWrites(store, Account::kEntityName);
        auto screen = filledRegistration();
        ASSERT_TRUE(screen);
        network->expect(request("rep " + kRial + " 7391"), ScriptedReply::ok(c.reply));
        driver.tapRow(screen->tableView(), {Registration::kSendSection, 0});
        driver.runUntilIdle();
        // The overlay must be gone on every answer: saved, duplicate, refused store, or wrong
        // password.
        EXPECT_FALSE(isCovered());
        EXPECT_EQ(takeAlert(),
                  text("APPLICATION_UI_ATTENTION") + " / " + c.message + " / " + text("APPLICATION_UI_OK"));
        EXPECT_EQ(storedAccounts(), c.rows);
        EXPECT_EQ(driver.visibleScreen(), screen) << "the form stays";
        // Writes are re-allowed at the end of the case so the next case can reseed the rows.
        if (c.storeRefuses)
            testing_support::allowStoreWrites(store, Account::kEntityName);
    }
}

// Whatever ends the request, the overlay goes: a time-out silently, a failure with its description, no
// network with the command's own alert, an expired login on the way back to the passcode screen.
TEST_F(MobileTransferAccountsFormsTest, EveryOutcomeEndsTheOverlay) {
    // The failure case shows this description word for word, with a Cancel button rather than OK.
    platform::Error failure;
    failure.code = platform::URLErrorNotConnectedToInternet;
    failure.description = "The Internet connection appears to be offline.";
    const auto shown = [](const std::string& titleKey, const std::string& message,
                          const std::string& buttonKey) {
        return text(titleKey) + " / " + message + " / " + text(buttonKey);
    };
    const std::string sent = request("rep " + kRial + " 7391");
    struct Case {
        std::string name;
        std::function<void()> arrange;
        // This is the number of seconds the clock is advanced after the first run. Only the
        // time-out case, whose reply never comes, waits (151 seconds) and expects no alert.
        double wait;
        std::string alert;
    };
    // The cases share the fixture and run in order. The no-network case clears the reachability
    // flags, and the next case depends on setting them back.
    const std::vector<Case> cases = {
        {"time-out", [&] { network->expect(sent, ScriptedReply::silence()); }, 151, "<no alert>"},
        {"failure", [&] { network->expect(sent, ScriptedReply::failure(failure)); }, 0,
         shown("APPLICATION_UI_ATTENTION", failure.description, "APPLICATION_UI_CANCEL")},
        {"no network", [&] { reachability->setFlags(platform::ReachabilityFlags{}); }, 0,
         shown("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_NOCONNECTION_BRIEF"), "APPLICATION_UI_OK")},
        {"expired login",
         [&] {
             // Reachability is restored here because the previous case left it cleared. Without
             // this line, the expired-login request would never be sent.
             reachability->setFlags(platform::ReachabilityFlagReachable);
             network->expect(sent, ScriptedReply::ok("session.invalid"));
         },
         0, shown("APPLICATION_UI_ATTENTION1", text("session.invalid"), "APPLICATION_UI_OK")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = filledRegistration();
        ASSERT_TRUE(screen);
        c.arrange();
        // Only alerts recorded after this count belong to this case. Earlier cases' alerts stay in
        // the same recorder.
        const std::size_t alertsBefore = env.alerts().alerts().size();
        driver.tapRow(screen->tableView(), {Registration::kSendSection, 0});
        driver.runUntilIdle();
        driver.advance(c.wait);
        driver.runUntilIdle();
        EXPECT_FALSE(isCovered());
        // The command's own alert goes straight to the presenter; the screen's are on screen.
        const auto& alerts = env.alerts().alerts();
        // The command's own alerts go to the presenter's record rather than onto the screen. A
        // newer record is therefore checked there, and otherwise the screen's visible alert is
        // checked.
        if (alerts.size() > alertsBefore) {
            const auto& alert = alerts.back();
            std::string recorded = alert.title + " / " + alert.message;
            for (const auto& button : alert.buttons)
                recorded += " / " + button;
            EXPECT_EQ(recorded, c.alert);
            // A recorded alert may also be on screen. It is closed so the next case's form starts
            // without one.
            if (driver.visibleAlert())
                driver.tapAlertButton(0);
        } else {
            EXPECT_EQ(takeAlert(), c.alert);
        }
        // No outcome here writes to the store, so the single seeded row remains after every case.
        EXPECT_EQ(storedAccounts(), std::vector<std::string>{kRial + " j1 01"});
    }
}

} // namespace
} // namespace mobile_transfer_accounts_forms_test
