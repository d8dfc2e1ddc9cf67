// The first form of a transfer to another account: the account choice, the fields, the checks and the
// screening before "tn1" goes, the saved-entry list, and what the form does with the server's answer.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountManagementViewController.h"
#include "core/BKAccountKindName.h"
#include "core/BKAccountRules.h"
#include "core/BKAmount.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKTransferToOtherConfirmation.h"
#include "transfers/BKTransferToOtherViewController.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace transfer_to_other_form_test {
namespace {

using Screen = BKTransferToOtherViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldWithTag;
using testing_support::typeKeyByKey;

// Thirteen-digit numbers: the stored source, a valid destination in the same currency, and a valid
// number that fails the currency check.
const std::string kSaraRial = "0100123456000";
const std::string kRial = "0100987654002";
const std::string kDollar = "0100987656014";

// Looks up the shipped localized text for a key, so expectations follow the string tables.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

// The confirmation screen as the form meets it: it keeps what it was handed.
class RecordingConfirmation : public BKTableViewController, public BKTransferToOtherConfirmationScreen {
public:
    std::string className() const override { return "RecordingConfirmation"; }
    void setConfirmation(BKTransferToOtherConfirmation values) override { received = std::move(values); }
    std::optional<BKTransferToOtherConfirmation> received;
};

// A registered English customer, the form as the account menu opens it, a recording confirmation
// screen, and a store to put accounts and saved entries in.
class TransferToOtherFormTest : public ScreenTest {
protected:
    // The confirmation identifier is registered in every language's storyboard, so whatever the
    // form pushes as its next screen is a RecordingConfirmation.
    TransferToOtherFormTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        platform::Storyboard::registerScreenInAllLanguages("transfertoothertwoViewController", [] {
            return platform::ViewController::make<RecordingConfirmation>();
        });
    }

    // Inserts one Account row and saves at once; an insert or save failure fails the test with the
    // store's error text.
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

    // Shows the form without choosing an account; on a wrong class it returns null after reporting
    // that class.
    std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier("transfertootherViewController");
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen)
            driver.showScreen(screen);
        return screen;
    }

    // The form with Sara's rial account chosen (the only one stored).
    std::shared_ptr<Screen> showWithAccount() {
        storeAccount(kSaraRial, "j1", "01");
        auto screen = show();
        if (screen)
            tapAccountRow(*screen);
        return screen;
    }

    // Lays the table out first, so a row changed by the last action has its cell before it is
    // read.
    static std::shared_ptr<platform::TableViewCell> cellAt(Screen& screen, platform::IndexPath indexPath) {
        screen.tableView()->layoutIfNeeded();
        return screen.tableView()->cellForRowAtIndexPath(indexPath);
    }
    // "<no row>" makes a missing cell show up as a readable mismatch rather than a null
    // dereference.
    static std::string accountRowText(Screen& screen) {
        auto cell = cellAt(screen, {Screen::kAccountSection, 0});
        return cell ? cell->textLabel()->text() : "<no row>";
    }

    void tapAccountRow(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kAccountSection, 0}); }
    void tapSend(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kSendSection, 0}); }

    // Pastes `value` over the field's text (testing_support::pasteText).
    static void enter(Screen& screen, Screen::FieldTag tag, const std::string& value) {
        auto target = textFieldWithTag(screen, tag);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }

    // Types the amount key by key into its field: the form sets the field's text itself, so each key
    // is refused while its digit shows.
    void typeAmount(Screen& screen, std::string_view digits) {
        EXPECT_EQ(typeKeyByKey(driver, textFieldWithTag(screen, Screen::kAmountTag), digits), 0);
    }

    // The inquiry line always names the code "j1", so it matches only forms whose chosen account
    // was stored with that code.
    static std::string inquiryRequest(const std::string& destination, const std::string& amount) {
        return request("tn1 j1 " + destination + " " + amount + " 3");
    }

    // Besides title and message, the alert must offer a single OK button, which is then tapped to
    // dismiss it.
    void expectAlert(const char* titleKey, const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "no alert; expected " << message;
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->message, message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// The invalid number differs from the valid dollar one only in its last digit; asserting it
// invalid first keeps the case that expects the wrong-number message meaningful.
TEST_F(TransferToOtherFormTest, ChecksJoinEveryFailureInOrder) {
    const std::string wrongDollar = "0100987656015";
    ASSERT_FALSE(isAccountNumberValid(wrongDollar));
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string notZero = text("APPLICATION_UI_AMOUNTNOTZERO");
    const std::string tooLong = text("APPLICATION_UI_AMOUNTLENGTH");
    const std::string enterDestination = text("APPLICATION_UI_PLEASEENTERDESTINATIONACCOUNTNUMBER");
    const std::string thirteen = text("APPLICATION_UI_ACCUNTMUSTBE");
    const std::string wrongNumber = text("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    const std::string same = text("APPLICATION_UI_SOURCEANDDESTINATIONACCOUNTARESAME");
    const std::string currency = text("APPLICATION_UI_ACCOUNTCURRENCY");
    struct Case {
        bool chooseAccount;
        std::string amount;
        std::string destination;
        std::string failures;
    };
    // Messages come in order: account, amount, destination. Fifteen digits pass and sixteen are
    // too long; "0123456789012345" gives both not-zero (leading zero) and too-long; the bad number
    // gives wrong-number and currency.
    const std::vector<Case> cases = {
        {false, "", "", chooseAccount + "\n" + enterAmount + "\n" + enterDestination},
        {false, "5000000", kSaraRial, chooseAccount},
        {true, "5000000", kRial, ""},
        {true, "123456789012345", kRial, ""},
        {true, "1234567890123456", kRial, tooLong},
        {true, "0", kRial, notZero},
        {true, "0123456789012345", kRial, notZero + "\n" + tooLong},
        {true, "5000000", kRial.substr(0, 12), thirteen},
        {true, "5000000", kRial + "1", thirteen},
        {true, "5000000", wrongDollar, wrongNumber + "\n" + currency},
        {true, "5000000", kDollar, currency},
        {true, "5000000", kSaraRial, same},
        {true, "", "", enterAmount + "\n" + enterDestination},
    };
    storeAccount(kSaraRial, "j1", "01");
    // The account is stored once; each case gets a fresh form, and only the cases that tap the row
    // have it chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount + " to " + c.destination);
        auto screen = show();
        ASSERT_TRUE(screen);
        if (c.chooseAccount)
            tapAccountRow(*screen);
        enter(*screen, Screen::kAmountTag, c.amount);
        enter(*screen, Screen::kDestinationTag, c.destination);
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }
}

// The code "j;" lets the checks pass while the screening refuses it.
TEST_F(TransferToOtherFormTest, FailedChecksShowOneAlertAndTheScreeningRunsOnlyAfterThem) {
    // An account whose code a request field cannot carry; the checks do not look at it.
    storeAccount(kSaraRial, "j;", "01");
    auto screen = show();
    ASSERT_TRUE(screen);
    tapAccountRow(*screen);
    // The failed checks are all the customer hears.
    enter(*screen, Screen::kAmountTag, "12.5");
    enter(*screen, Screen::kDestinationTag, kSaraRial);
    tapSend(*screen);
    // Both failures arrive in one alert, joined by a newline, before any screening.
    expectAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString(kBKAmountNotANumberKey) + "\n" +
                                                 text("APPLICATION_UI_SOURCEANDDESTINATIONACCOUNTARESAME"));

    // Checks passed: the screening refuses the account's code and nothing goes.
    enter(*screen, Screen::kAmountTag, "5000000");
    enter(*screen, Screen::kDestinationTag, kRial);
    tapSend(*screen);
    expectAlert("APPLICATION_UI_ATTENTION1", BKScreeningRefusal(";"));
    // After the refusal is dismissed, no second alert follows and no request was sent.
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(TransferToOtherFormTest, TheAmountIsShownGroupedAndSentAsBareDigits) {
    auto screen = showWithAccount();
    ASSERT_TRUE(screen);
    enter(*screen, Screen::kDestinationTag, kRial);
    // "1234567" shows as "1,234,567"; deleting backward drops the last digit to "123,456", and
    // typing "7" restores the seven digits.
    typeAmount(*screen, "1234567");
    auto amountField = textFieldWithTag(*screen, Screen::kAmountTag);
    ASSERT_TRUE(amountField);
    EXPECT_EQ(amountField->text(), "1,234,567");
    EXPECT_EQ(amountField->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
    EXPECT_EQ(screen->amount(), "1234567");
    driver.deleteBackward();
    EXPECT_EQ(amountField->text(), "123,456");
    EXPECT_EQ(screen->amount(), "123456");
    typeAmount(*screen, "7");
    // Opening the drop-down menu closes the keyboard, as does a tap on the table.
    screen->menuAnimated(true);
    EXPECT_FALSE(amountField->isFirstResponder());
    driver.tap(amountField);
    ASSERT_TRUE(amountField->isFirstResponder());
    // With one stored account, this tap keeps the same choice while it takes the keyboard away.
    tapAccountRow(*screen);
    EXPECT_FALSE(amountField->isFirstResponder());

    // The request carries the bare digits, not the grouped text shown in the field.
    network->expect(inquiryRequest(kRial, "1234567"), ScriptedReply::ok("tn11tn.dest.unknown"));
    tapSend(*screen);
    driver.runUntilIdle();
    EXPECT_FALSE(testing_support::isCovered());
    // A server text leaves the form as it was, ready to be sent again.
    expectAlert("APPLICATION_UI_ATTENTION", text("tn.dest.unknown"));
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferToOtherViewController"});
    EXPECT_EQ(screen->amount(), "1234567");
    EXPECT_EQ(screen->destinationaccount(), kRial);
    EXPECT_EQ(textFieldWithTag(*screen, Screen::kAmountTag)->text(), "1,234,567");
    // The chosen account shows as its kind name followed by its number in parentheses.
    EXPECT_EQ(accountRowText(*screen), BKAccountKindName("01") + " (" + kSaraRial + ")");
}

TEST_F(TransferToOtherFormTest, OneAccountIsChosenAtOnceNoneIsSaidAndSeveralOpenThePicker) {
    auto screen = show();
    ASSERT_TRUE(screen);
    EXPECT_EQ(accountRowText(*screen), text("APPLICATION_UI_SELECTACCOUNT"));
    tapAccountRow(*screen);
    // With no stored account, a tap on the row only raises the no-account alert and chooses
    // nothing.
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_NOACCOUNT"));
    EXPECT_FALSE(screen->selectedAccount());

    storeAccount(kSaraRial, "j1", "01");
    tapAccountRow(*screen);
    // After the push duration the stack still holds only the form: one account is chosen without
    // any picker.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferToOtherViewController"});
    ASSERT_TRUE(screen->selectedAccount());
    // The kind is named by its own key: the bare "01" names a currency unit.
    EXPECT_EQ(accountRowText(*screen), BKAccountKindName("01") + " (" + kSaraRial + ")");

    // A second stored account makes the row tap push the account picker instead.
    storeAccount("0300123459941", "p3", "03");
    tapAccountRow(*screen);
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker) << "the account picker is on top";
    EXPECT_EQ(picker->AccountManagementType(), 0);
    driver.tapText("0300123459941");
    // Tapping a number in the picker pops back to the form with that account chosen, as its code
    // "p3" shows.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferToOtherViewController"});
    EXPECT_EQ(screen->selectedAccount()->accountcode(), "p3");
    EXPECT_EQ(accountRowText(*screen), BKAccountKindName("03") + " (0300123459941)");
}

TEST_F(TransferToOtherFormTest, TheSavedEntryListDoesNotReopenAfterAPickButAfterAClose) {
    auto screen = showWithAccount();
    ASSERT_TRUE(screen);
    const auto destination = textFieldWithTag(*screen, Screen::kDestinationTag);
    ASSERT_TRUE(destination);
    // Taps the destination, waits out the modal transition, and returns the search list on top of
    // the presented navigation, or null when none opened.
    const auto openList = [&]() -> std::shared_ptr<BKSearchTableViewController> {
        driver.tap(destination);
        driver.advance(platform::kModalTransitionDuration);
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(screen->presentedViewController());
        return navigation
                   ? std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController())
                   : nullptr;
    };

    auto list = openList();
    ASSERT_TRUE(list) << "the list opens at the first tap";
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeAccount);
    // This form asks for all saved entries (0), while the own-account form asks for registered
    // accounts; the list fills this form's destination field.
    EXPECT_EQ(list->showRegisteredOrNo(), 0);
    EXPECT_EQ(list->textField(), destination);
    EXPECT_TRUE(screen->searchIsShown());
    // Cancelling closes the list and clears searchIsShown, so the next tap may open it again.
    list->btnCancel_tap();
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(screen->searchIsShown());

    list = openList();
    ASSERT_TRUE(list) << "a closed list opens again";
    for (char key : kRial)
        driver.type(std::string(1, key));
    // OK hands the typed number back to the field and the form and sets leavingSearchTable.
    driver.tapText("OK");
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(destination->text(), kRial);
    EXPECT_EQ(screen->destinationaccount(), kRial);
    EXPECT_TRUE(screen->leavingSearchTable());

    // The tap right after a pick does not reopen the list but clears leavingSearchTable, so the
    // following tap would open it; the tap still plays the tap sound.
    EXPECT_FALSE(openList()) << "the field the list has just filled does not reopen it";
    EXPECT_FALSE(screen->leavingSearchTable());
    ASSERT_FALSE(env.sounds().played().empty());
    EXPECT_EQ(env.sounds().played().back().filename(), "tap.mp3");
}

TEST_F(TransferToOtherFormTest, TheInquiryHandsTheServersTransferToTheConfirmation) {
    // Builds the reply's first field from packed digit pairs of "1", destination and amount; the
    // packer returns an optional, dereferenced here.
    const auto field0 = [](const std::string& destination, const std::string& amount) {
        return "j" + *test_bank::packMarkedDigitPairs("1" + destination + amount);
    };
    struct Case {
        std::string confirmation;
        std::string tokenOrPin;
        std::optional<std::vector<std::string>> tokenArray;
    };
    // The confirmation's tail sets the token fields: "|1|0|05,01|" gives "1" and the list {"05",
    // "01"}, "|0|0|" gives "0" and no list, and a bare "|" gives an empty string and no list.
    const std::vector<Case> cases = {
        {"|1|0|05,01|", "1", std::vector<std::string>{"05", "01"}},
        {"|0|0|", "0", std::nullopt},
        {"|", "", std::nullopt},
    };
    // Stored once; each case builds a fresh form, which chooses this single account when its row
    // is tapped.
    storeAccount(kSaraRial, "j1", "01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmation);
        auto screen = show();
        ASSERT_TRUE(screen);
        tapAccountRow(*screen);
        enter(*screen, Screen::kDestinationTag, kRial);
        enter(*screen, Screen::kAmountTag, "5000000");
        // The server books another destination and amount than were typed.
        network->expect(
            inquiryRequest(kRial, "5000000"),
            ScriptedReply::ok("tn10tn1.ok|" + field0(kDollar, "4999000") + "|Reza Karimi" + c.confirmation));
        tapSend(*screen);
        driver.runUntilIdle();
        // Waiting out the push lets the confirmation become the visible screen before it is read.
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert());
        auto confirmation = std::dynamic_pointer_cast<RecordingConfirmation>(driver.visibleScreen());
        ASSERT_TRUE(confirmation) << "the confirmation is pushed";
        ASSERT_TRUE(confirmation->received);
        const auto& values = *confirmation->received;
        // Source number and code come from the chosen account, while destination, amount and owner
        // come from the reply, so the confirmation shows what the server booked.
        EXPECT_EQ(values.accountNumber, kSaraRial);
        EXPECT_EQ(values.accountCode, "j1");
        EXPECT_EQ(values.destinationAccountNumber, kDollar);
        EXPECT_EQ(values.amount.digits(), "4999000");
        EXPECT_EQ(values.destAccountOwner, "Reza Karimi");
        EXPECT_EQ(values.tokenOrPin, c.tokenOrPin);
        EXPECT_EQ(values.tokenArray, c.tokenArray);
    }
}

} // namespace
} // namespace transfer_to_other_form_test
