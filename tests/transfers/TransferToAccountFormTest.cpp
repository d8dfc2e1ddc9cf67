// The transfer to an own account: the fields and their caps, the checks (the settlement text's
// among them), the saved-entry list with the registered accounts, what "tn0" carries and the alert
// that ends it.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAmount.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ScreenCover.h"
#include "testing/ShippedStrings.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "transfers/BKTransferToAccountViewController.h"
#include "transfers/BKTransferToMyAccountService.h"
#include "ui/BKSearchTableViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace transfer_to_account_form_test {
namespace {

using Screen = BKTransferToAccountViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldWithTag;

// Thirteen-digit account numbers: the first is stored as the chosen source, the third fails the
// currency check as a destination, and the second and fourth pass every destination check.
const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";
const std::string kSaraDollar = "0100123458012";
const std::string kRezaRial = "0100987654002";

// Looks up the shipped localized text for a key, so expectations follow the string tables rather
// than fixed wording.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

class TransferToAccountFormTest : public ScreenTest {
protected:
    // `app` is a member initialized before this body runs, so its store exists here; the shared
    // utility is pointed at it so the screen reads the same accounts that storeAccount writes.
    TransferToAccountFormTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // Inserts one Account row and saves it at once; a failed insert or save stops only this helper
    // (gtest's ASSERT returns from a void function) while failing the test, with the store's error
    // text attached.
    void storeAccount(const std::string& number, const std::string& code, const std::string& name) {
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName(name);
        platform::Error error;
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    // The form as the account menu opens it, with Sara's rial account chosen (the only one stored; stored
    // here unless `store` is false).
    std::shared_ptr<Screen> showWithAccount(bool store = true) {
        // The drag test stores the account once before its loop and shows the form several times
        // with `store` false, so the store keeps a single account and the tap below chooses it
        // directly.
        if (store)
            storeAccount(kSaraRial, "j1", "01");
        // Built from the English storyboard; if the identifier yields another class, the failure
        // names that class.
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier("toaccountViewController");
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        // A null return lets each caller's ASSERT_TRUE(screen) end the test.
        if (!screen)
            return nullptr;
        driver.showScreen(screen);
        // With one stored account, a tap on the account row chooses it, which the next line
        // checks.
        driver.tapRow(screen->tableView(), {Screen::kAccountSection, 0});
        EXPECT_TRUE(screen->selectedAccount());
        return screen;
    }

    // Pastes `value` over the field's text (testing_support::pasteText).
    static void enter(Screen& screen, Screen::FieldTag tag, const std::string& value) {
        // Fails the calling test if no field carries the tag, rather than pasting into nothing.
        auto target = textFieldWithTag(screen, tag);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }

    // Every field is pasted each time, so an empty argument clears what an earlier case left in
    // the same form.
    static void fill(Screen& screen, const std::string& password, const std::string& amount,
                     const std::string& destination, const std::string& settlement) {
        enter(screen, Screen::kPasswordTag, password);
        enter(screen, Screen::kAmountTag, amount);
        enter(screen, Screen::kDestinationTag, destination);
        enter(screen, Screen::kSettlementTag, settlement);
    }

    // Sends by tapping the Send row, the customer's path, unlike calling sendData directly.
    void tapSend(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kSendSection, 0}); }

    // Taps into the destination; the saved-entry list it opens, if any.
    std::shared_ptr<BKSearchTableViewController> tapDestination(Screen& screen) {
        // The tap presents the list modally; advancing by the modal transition lets it finish, and
        // null comes back when nothing is presented or the top screen is not the search list.
        driver.tap(textFieldWithTag(screen, Screen::kDestinationTag));
        driver.advance(platform::kModalTransitionDuration);
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(screen.presentedViewController());
        return navigation
                   ? std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController())
                   : nullptr;
    }

    // Checks title and message, then taps the first button so the alert is gone before the next
    // step, which may raise another.
    void expectAlert(const char* titleKey, const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "no alert; expected " << message;
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->message, message);
        driver.tapAlertButton(0);
    }

    // The expected transfer line is "tn0" and the space-separated fields; the tests give password,
    // the source's account code, destination, amount and the settlement text, or "-" when it is
    // empty.
    static std::string transferRequest(const std::string& fields) { return request("tn0 " + fields); }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// failedChecks joins every failing message with "\n", in field order. In the second case, "123"
// gives the four-character message, "0" the not-zero one and a 12-digit destination the 13-digit
// one, as three lines.
TEST_F(TransferToAccountFormTest, ChecksJoinEveryFailureInOrder) {
    const std::string enterPassword = text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    const std::string fourCharacters = text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string notZero = text("APPLICATION_UI_AMOUNTNOTZERO");
    const std::string enterDestination = text("APPLICATION_UI_PLEASEENTERDESTINATIONACCOUNTNUMBER");
    const std::string thirteen = text("APPLICATION_UI_ACCUNTMUSTBE");
    const std::string same = text("APPLICATION_UI_SOURCEANDDESTINATIONACCOUNTARESAME");
    const std::string currency = text("APPLICATION_UI_ACCOUNTCURRENCY");
    const std::string settlement = text("APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID");
    struct Case {
        std::string password;
        std::string amount;
        std::string destination;
        std::string settlement;
        std::string failures;
    };
    // A space fails the settlement check as well: the two-word Persian text and "a b" fail, the
    // one-word Persian text passes, matching the space-separated request line.
    const std::vector<Case> cases = {
        // An empty password is asked for, not measured.
        {"", "", "", "", enterPassword + "\n" + enterAmount + "\n" + enterDestination},
        {"123", "0", kSaraSavings.substr(0, 12), "", fourCharacters + "\n" + notZero + "\n" + thirteen},
        {"7391", "5000000", kSaraSavings, "", ""},
        {"7391", "5000000", kSaraRial, "", same},
        {"7391", "5000000", kSaraDollar, "", currency},
        {"7391", "5000000", kRezaRial, "Rent-1403", ""},
        {"7391", "5000000", kRezaRial, "اجاره خرداد", settlement},
        {"7391", "5000000", kRezaRial, "اجاره", ""},
        // What the description pattern lets through but would split the request line.
        {"7391", "5000000", kRezaRial, "a=b", settlement},
        {"7391", "5000000", kRezaRial, "a|b", settlement},
        {"1234", "", kSaraRial, "a b", enterAmount + "\n" + same + "\n" + settlement},
    };
    auto screen = showWithAccount();
    ASSERT_TRUE(screen);
    // One form is refilled for every case; since fill pastes all four fields, no case sees
    // another's values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + " " + c.amount + " to " + c.destination + " [" + c.settlement + "]");
        fill(*screen, c.password, c.amount, c.destination, c.settlement);
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }
    // The last case's failing settlement is still returned unchanged, so checking does not alter
    // the stored text.
    EXPECT_EQ(screen->settlementId(), "a b") << "the text is kept as typed until sent";
}

// The password takes at most 4 characters and the settlement at most 20; insertText reports a
// refused key by returning false, and the field's text stays as it was.
TEST_F(TransferToAccountFormTest, ThePasswordAndTheSettlementRefuseWhatGoesPastTheirLength) {
    auto screen = showWithAccount();
    ASSERT_TRUE(screen);
    auto password = textFieldWithTag(*screen, Screen::kPasswordTag);
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSecureTextEntry());
    EXPECT_EQ(password->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
    // The tap makes the field first responder, so the following insertText calls go to it.
    driver.tap(password);
    for (char key : std::string("1234"))
        EXPECT_TRUE(password->insertText(std::string(1, key)));
    EXPECT_FALSE(password->insertText("5"));
    EXPECT_EQ(password->text(), "1234");
    EXPECT_EQ(screen->accountpassword(), "1234");

    auto settlement = textFieldWithTag(*screen, Screen::kSettlementTag);
    ASSERT_TRUE(settlement);
    EXPECT_FALSE(settlement->isSecureTextEntry());
    EXPECT_EQ(settlement->keyboardType(), platform::KeyboardType::Default);
    // Read before any typing, the settlement is "-", the same placeholder the request lines below
    // carry for an empty settlement.
    EXPECT_EQ(screen->settlementId(), "-") << "an untouched settlement goes as \"-\"";
    driver.tap(settlement);
    // 'a' through 't' are exactly 20 keys, all accepted; 'u' would be the 21st.
    for (char key = 'a'; key < 'u'; ++key)
        EXPECT_TRUE(settlement->insertText(std::string(1, key)));
    EXPECT_FALSE(settlement->insertText("u"));
    EXPECT_EQ(settlement->text(), "abcdefghijklmnopqrst");
    EXPECT_EQ(screen->settlementId(), "abcdefghijklmnopqrst");
}

// The second account is stored after the form is shown and still appears in the list, so the list
// reads the store when it opens. The own-account form asks for registered accounts only.
TEST_F(TransferToAccountFormTest, TheSavedEntryListOffersTheRegisteredAccountsAndTheSourceIsRefused) {
    auto screen = showWithAccount();
    ASSERT_TRUE(screen);
    storeAccount(kSaraSavings, "k2", "02");
    auto list = tapDestination(*screen);
    ASSERT_TRUE(list) << "the destination opens the saved-entry list";
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeAccount);
    EXPECT_EQ(list->showRegisteredOrNo(), BKSearchTableViewController::kShowRegisteredAccounts);
    // Picking the source itself from the list is allowed; the refusal comes only at send time,
    // from the same-account check, with nothing sent.
    driver.tapText(kSaraRial);
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(screen->destinationaccount(), kSaraRial);
    fill(*screen, "7391", "5000000", kSaraRial, "");
    tapSend(*screen);
    // Local check failures show under the ATTENTION1 title; server answers below show under
    // ATTENTION.
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_SOURCEANDDESTINATIONACCOUNTARESAME"));
    EXPECT_EQ(network->transferCount(), 0u);

    // Another field first, so that the list may open again.
    driver.tap(textFieldWithTag(*screen, Screen::kAmountTag));
    list = tapDestination(*screen);
    ASSERT_TRUE(list);
    driver.tapText(kSaraSavings);
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_EQ(screen->destinationaccount(), kSaraSavings);
    // The request carries the source's code "j1", the picked destination and "-" for the empty
    // settlement; the alert then shows the localized text of the key in the scripted reply.
    network->expect(transferRequest("7391 j1 " + kSaraSavings + " 5000000 -"),
                    ScriptedReply::ok("tn01tn.dest.same"));
    tapSend(*screen);
    driver.runUntilIdle();
    expectAlert("APPLICATION_UI_ATTENTION", text("tn.dest.same"));
}

// Each refusal is checked through sendData directly, and each alert is dismissed before the next
// case refills the form.
TEST_F(TransferToAccountFormTest, TheTransferGoesWithItsSettlementUnscreenedAndEndsInAnAlertOverTheForm) {
    auto screen = showWithAccount();
    ASSERT_TRUE(screen);
    // A refused character stops the send: in the password at the screening, in the amount already at
    // the amount's own check.
    for (const auto& [password, amount, refusal] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"12.4", "5000000", BKScreeningRefusal(".")},
             {"7391", "5.00", BKLocalizedString(kBKAmountNotANumberKey)}}) {
        SCOPED_TRACE(password + " " + amount);
        fill(*screen, password, amount, kRezaRial, "");
        screen->sendData();
        expectAlert("APPLICATION_UI_ATTENTION1", refusal);
    }
    EXPECT_EQ(network->transferCount(), 0u);

    // The settlement text's Persian letters go as typed.
    fill(*screen, "7391", "5000000", kRezaRial, "اجاره");
    // The settlement goes unchanged into the request line, with no screening refusal for its
    // non-ASCII letters.
    network->expect(transferRequest("7391 j1 " + kRezaRial + " 5000000 اجاره"),
                    ScriptedReply::ok("tn01tn.balance.insufficient"));
    tapSend(*screen);
    driver.runUntilIdle();
    // Once the reply is handled, nothing covers the form, and the form itself stays the only
    // screen on the stack.
    EXPECT_FALSE(testing_support::isCovered());
    expectAlert("APPLICATION_UI_ATTENTION", text("tn.balance.insufficient"));
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferToAccountViewController"});
    EXPECT_EQ(screen->amount(), "5000000");
    EXPECT_EQ(screen->destinationaccount(), kRezaRial);
    // The amount is kept as bare digits but shown grouped: "5000000" is shown as "5,000,000".
    EXPECT_EQ(textFieldWithTag(*screen, Screen::kAmountTag)->text(), "5,000,000");
    ASSERT_TRUE(screen->transferToMyAccountService());
    EXPECT_EQ(screen->transferToMyAccountService()->settlementID(), "اجاره");
}

// A drag never sends: from the amount down onto Send, or from Send up the form, the form follows the
// pointer within its ends (it fits the window: it stays) and nothing leaves the device; a click on Send
// then sends the transfer once.
TEST_F(TransferToAccountFormTest, ADragEndingOnSendSendsNothingAndAClickOnSendSendsOnce) {
    // Each case shows a fresh form at its own font size; fromSend picks which end the drag starts
    // from.
    struct Case {
        const char* name;
        std::int64_t fontSize;
        bool fromSend; // from Send 150 points up the form, else from the amount down onto Send
    };
    const Case cases[] = {
        {"the amount onto Send, 14 pt", 14, false},
        {"Send up the form, 14 pt", 14, true},
        {"the amount onto Send, 20 pt", 20, false},
    };
    storeAccount(kSaraRial, "j1", "01");
    std::shared_ptr<Screen> screen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The font size is set before the form is built, so its rows are laid out at that size.
        BKUtility::sharedUtility().setFontSize(c.fontSize);
        screen = showWithAccount(false);
        ASSERT_TRUE(screen);
        fill(*screen, "7391", "5000000", kRezaRial, "");
        const auto table = screen->tableView();
        // The largest scroll offset: content height plus bottom inset minus visible height,
        // floored at 0. For example 900 + 0 − 700 gives 200; a form that fits gives 0 and cannot
        // move.
        const double lastOffset = std::max(0.0, table->contentSize().height + table->contentInset().bottom -
                                                    table->bounds().height());
        const platform::Point amount =
            platform::screenCentreOf(*textFieldWithTag(*screen, Screen::kAmountTag));
        // Bringing Send into view may scroll the table, so the starting offset is read only after
        // it.
        const auto sendCell = platform::bringRowIntoView(*table, {Screen::kSendSection, 0});
        ASSERT_TRUE(sendCell);
        const platform::Point send = platform::screenCentreOf(*sendCell);
        const platform::Point from = c.fromSend ? send : amount;
        const platform::Point to = c.fromSend ? platform::Point{send.x, send.y - 150} : send;
        const double offset = table->contentOffset().y;

        // A three-point path through the midpoint counts as a scroll, not a tap. Dragging Send up
        // 150 points adds 150 to the offset, and dragging the amount down onto Send subtracts,
        // each kept within 0 and lastOffset.
        EXPECT_EQ(driver.drag({from, {from.x, (from.y + to.y) / 2}, to}), platform::TouchEnd::Scroll);
        EXPECT_EQ(table->contentOffset().y, std::clamp(offset + from.y - to.y, 0.0, lastOffset))
            << "the form follows the pointer within its ends";
        // One more second lets any delayed action run before checking that nothing was sent and no
        // alert or cover appeared.
        driver.advance(1);
        EXPECT_EQ(network->transferCount(), 0u) << "nothing is sent";
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_FALSE(testing_support::isCovered());
    }

    // `screen` is the last case's form, still filled; a one-point drag on Send counts as a tap and
    // sends exactly once.
    network->expect(transferRequest("7391 j1 " + kRezaRial + " 5000000 -"),
                    ScriptedReply::ok("tn01tn.balance.insufficient"));
    const auto sendCell = platform::bringRowIntoView(*screen->tableView(), {Screen::kSendSection, 0});
    ASSERT_TRUE(sendCell);
    EXPECT_EQ(driver.drag({platform::screenCentreOf(*sendCell)}), platform::TouchEnd::Tap);
    driver.runUntilIdle();
    EXPECT_EQ(network->transferCount(), 1u);
    expectAlert("APPLICATION_UI_ATTENTION", text("tn.balance.insufficient"));
}

// Each key must have a non-empty entry in both the Persian and the English table, read from the
// resources directory the build defines.
TEST(TransferToAccountStringsTest, EveryKeyIsInBothTables) {
    const std::vector<std::string> keys = {"BKTransferToAccountViewController_Title",
                                           "BKTransferToAccountViewController",
                                           "APPLICATION_UI_ACCOUNTPASSWORD",
                                           "APPLICATION_UI_AMOUNT2",
                                           "APPLICATION_UI_AMOUNT3",
                                           "APPLICATION_UI_DESTINATIONACCOUNTNUMBER",
                                           "APPLICATION_UI_SETTLEMENTID_OR_DESC",
                                           "APPLICATION_UI_OPTIONAL",
                                           "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD",
                                           "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE",
                                           "APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID"};
    // Each literal is copied into a std::string, which shippedStringTable takes as the language.
    for (const std::string language : {"fa", "en"}) {
        const auto table =
            testing_support::shippedStringTable(std::filesystem::path(ROVANTA_RESOURCES_DIR), language);
        for (const auto& key : keys) {
            const auto found = table.entries.find(key);
            EXPECT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
        }
    }
}

} // namespace
} // namespace transfer_to_account_form_test
