// The transfer from an account to a card on its two screens: the form's fields, checks and inquiry
// handoff, and the confirmation's rows, settlement check, "ct2" and what its outcomes do.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKTransferConfirmation.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/media/Image.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ScreenCover.h"
#include "testing/ShippedStrings.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKAccountToCardConfirmation.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "transfers/BKTransferAccountToCardStepTwoViewController.h"
#include "transfers/BKTransferAccountToCardViewController.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <optional>
#include <string>
#include <vector>

namespace account_to_card_transfer_test {
namespace {

using Form = BKTransferAccountToCardViewController;
using Confirmation = BKTransferAccountToCardStepTwoViewController;
using Receipt = BKTransferReceiptTableViewController;
using testing_support::ScriptedReply;

// The stored source account for both fixtures, and the number the summary row and the "ct2"
// request expect back.
const std::string kSaraRial = "0100123456000";
// A card that passes every check on the form; its first six digits are the ones named by the
// own-bank message's "604555" key.
const std::string kOwnCard = "6045551012345670";
// Refused by the form only for not belonging to the bank; also the card the confirmation fixture
// transfers to, and the one whose logo the summary row shows.
const std::string kOtherDebitCard = "9900110000000017";
// Per the cases, refused both as another bank's card and as a credit card, so its two messages
// come out joined.
const std::string kOtherCreditCard = "9900113000000029";
// Starts like the own card but is refused as a credit card alone.
const std::string kOwnCreditKindCard = "6045552098765435";

// Looks the key up in the app's strings, so expectations follow whatever language table is loaded.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

// Packs a digit string the way the scripted replies carry numbers; the optional result is
// dereferenced directly, so callers pass only strings the packer accepts.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// The confirmation screen as the form meets it: it keeps what it was handed.
class RecordingConfirmation : public BKTableViewController, public BKAccountToCardConfirmationScreen {
public:
    std::string className() const override { return "RecordingConfirmation"; }
    // Keeps the last values the form handed over, so a test can compare each field after the push.
    void setConfirmation(BKAccountToCardConfirmation values) override { received = std::move(values); }
    // Stays empty until the form calls setConfirmation; the inquiry test asserts it is set before
    // reading it.
    std::optional<BKAccountToCardConfirmation> received;
};

class AccountToCardTransferTest : public ScreenTest {
protected:
    // Hands the app's object context to the shared utility, so screens that read accounts through
    // it see the rows each fixture inserts; `app` is already built here because members are
    // initialised before the constructor body runs.
    AccountToCardTransferTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // Asserts that an alert is up, compares its title through the string table and its message
    // exactly, then taps the first button so the next step starts with no alert; a failed ASSERT
    // returns only from this helper.
    void expectAlert(const char* titleKey, const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "no alert; expected " << message;
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->message, message);
        driver.tapAlertButton(0);
    }

    // Pastes `value` over the field's text (testing_support::pasteText).
    template <typename Screen>
    static void enter(Screen& screen, platform::IndexPath indexPath, const std::string& value) {
        // A missing field fails the test with its section and row and returns from this helper
        // only, so the caller's later checks still run.
        auto target = testing_support::textFieldAt(*screen.tableView(), indexPath);
        ASSERT_TRUE(target) << indexPath.section << "/" << indexPath.row;
        testing_support::pasteText(*target, value);
    }

    // One app per test, so every test starts with its own context and store.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// --- The form ---------------------------------------------------------------------------------------

class AccountToCardFormTest : public AccountToCardTransferTest {
protected:
    // Inserts the single account the form offers and replaces the confirmation screen, in every
    // language's storyboard, with a recorder, so a push from the form can be inspected without the
    // real confirmation running.
    AccountToCardFormTest() {
        auto& context = *app->managedObjectContext();
        if (auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName)) {
            row->setAccountnumber(kSaraRial);
            row->setAccountcode("j1");
            row->setName("01");
        }
        platform::Storyboard::registerScreenInAllLanguages("transferAccountToCardStepTwoViewController", [] {
            return platform::ViewController::make<RecordingConfirmation>();
        });
    }

    // The form as the account menu opens it; with `chosen`, Sara's rial account (the only one stored)
    // is chosen.
    std::shared_ptr<Form> show(bool chosen = true) {
        // Made from the English storyboard under the identifier the account menu uses, so the
        // check below catches an identifier bound to another class.
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier("accounttocardViewController");
        auto form = std::dynamic_pointer_cast<Form>(made);
        // Prints the class that was made instead, which names the wrong binding when the cast
        // fails.
        EXPECT_TRUE(form) << (made ? made->className() : "nothing");
        if (!form)
            return nullptr;
        driver.showScreen(form);
        // Row 0 is the only stored account; leaving it untapped is how the first case leaves the
        // form with no account chosen.
        if (chosen)
            driver.tapRow(form->tableView(), {Form::kAccountSection, 0});
        return form;
    }

    // Pastes the card before the amount; an empty string still overwrites the field, which the
    // all-empty case relies on.
    static void fill(Form& form, const std::string& card, const std::string& amount) {
        enter(form, {Form::kFieldSection, Form::kCardTag}, card);
        enter(form, {Form::kFieldSection, Form::kAmountTag}, amount);
    }

    // Runs until idle so the scripted reply is delivered, then waits out a push so a confirmation
    // that is pushed has finished appearing before the test looks at the top screen.
    void send(Form& form) {
        driver.tapRow(form.tableView(), {Form::kSendSection, 0});
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
    }
};

// Each case opens a fresh form and reads failedChecks(), which joins every failing message with
// newlines in the order account, amount, card; the empty case, for example, yields three lines.
TEST_F(AccountToCardFormTest, ChecksJoinEveryFailureInOrder) {
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string notZero = text("APPLICATION_UI_AMOUNTNOTZERO");
    const std::string tooLong = text("APPLICATION_UI_AMOUNTLENGTH");
    const std::string enterCard = text("APPLICATION_UI_PLEASEENTERDESTINATIONCARDNUMBER");
    const std::string sixteen = text("APPLICATION_UI_CARDNUMBERLENGHT");
    // The own-bank message is its template filled with the localised text of the "604555" key.
    const std::string ownBank =
        platform::formatTemplate(text("APPLICATION_UI_BELONGCARDNUMBER"), {text("604555")});
    const std::string credit = text("APPLICATION_UI_CANNOTUSECREADITCARD");
    struct Case {
        bool chosen;
        std::string card;
        std::string amount;
        std::string failures;
    };
    // An empty string means the form would send; both long-amount and bad-card cases show that one
    // field can yield two messages.
    const std::vector<Case> cases = {
        {false, "", "", chooseAccount + "\n" + enterAmount + "\n" + enterCard},
        {true, kOwnCard, "5000000", ""},
        // No check digit is tested.
        {true, "6045551012345671", "5000000", ""},
        {true, kOtherDebitCard, "5000000", ownBank},
        {true, kOtherCreditCard, "5000000", ownBank + "\n" + credit},
        {true, kOwnCreditKindCard, "5000000", credit},
        // A card of the wrong length is measured and nothing more.
        {true, kOtherCreditCard.substr(0, 15), "5000000", sixteen},
        {true, kOwnCard + "1", "5000000", sixteen},
        {true, kOwnCard, "0", notZero},
        {true, kOwnCard, "0123456789012345", notZero + "\n" + tooLong},
    };
    // A new form per case, so no typed value or chosen account carries over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card + " " + c.amount);
        auto form = show(c.chosen);
        ASSERT_TRUE(form);
        fill(*form, c.card, c.amount);
        EXPECT_EQ(form->failedChecks(), c.failures);
    }
}

// Tapping the card field presents a navigation controller whose top screen lists saved cards, with
// showRegisteredOrNo left at 0; after it is cancelled, typed values are shown grouped but read
// back as bare digits.
TEST_F(AccountToCardFormTest, TheFieldsShowGroupsAndKeepDigitsAndTheCardOffersTheSavedCards) {
    auto form = show();
    ASSERT_TRUE(form);
    auto card = testing_support::textFieldAt(*form->tableView(), {Form::kFieldSection, Form::kCardTag});
    ASSERT_TRUE(card);
    driver.tap(card);
    driver.advance(platform::kModalTransitionDuration);
    auto navigation =
        std::dynamic_pointer_cast<platform::NavigationController>(form->presentedViewController());
    auto list = navigation
                    ? std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController())
                    : nullptr;
    ASSERT_TRUE(list) << "the card opens the saved-entry list";
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeCard);
    EXPECT_EQ(list->showRegisteredOrNo(), 0);
    // Dismisses the list before typing, so the paste reaches the form's field rather than the
    // list.
    list->btnCancel_tap();
    driver.advance(platform::kModalTransitionDuration);

    fill(*form, kOwnCard, "1234567");
    // Sixteen digits are shown in four groups of four, while destinationcard() keeps the plain
    // digits.
    EXPECT_EQ(card->text(), "6045-5510-1234-5670");
    EXPECT_EQ(form->destinationcard(), kOwnCard);
    // 1234567 is shown with thousands separators as "1,234,567", and amount() keeps the digits.
    EXPECT_EQ(
        testing_support::textFieldAt(*form->tableView(), {Form::kFieldSection, Form::kAmountTag})->text(),
        "1,234,567");
    EXPECT_EQ(form->amount(), "1234567");
}

// Refusals, whether from the form's own check or from the inquiry's reply, leave the form on top
// with what was typed; an accepted inquiry pushes the confirmation with the values the reply
// names.
TEST_F(AccountToCardFormTest, ServerTextsStayOverTheFormAndTheInquiryHandsTheServersTransferOn) {
    auto form = show();
    ASSERT_TRUE(form);
    // A card holding anything but digits is refused by the card's own check, before any screening.
    fill(*form, kOwnCard.substr(0, 15) + ".", "5000000");
    // Fifteen digits and a dot make sixteen characters, yet the length message is what comes back.
    EXPECT_EQ(form->failedChecks(), text("APPLICATION_UI_CARDNUMBERLENGHT"));
    // Called directly rather than through the send row; the same message then appears under the
    // "ATTENTION1" title and nothing reaches the network.
    form->sendData();
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_CARDNUMBERLENGHT"));
    EXPECT_EQ(network->transferCount(), 0u);

    fill(*form, kOwnCard, "5000000");
    // The inquiry carries the account code, the typed card and the amount's digits; every case
    // below answers this same request.
    const std::string inquiry = request("ct1 j1 " + kOwnCard + " 5000000");
    // A refusal whose text key the form looks up and shows under the "ATTENTION" title.
    network->expect(inquiry, ScriptedReply::ok("ct11ct.card.unknown"));
    send(*form);
    // The cover raised while the inquiry runs must be gone once the refusal arrives.
    EXPECT_FALSE(testing_support::isCovered());
    expectAlert("APPLICATION_UI_ATTENTION", text("ct.card.unknown"));
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferAccountToCardViewController"});
    EXPECT_EQ(form->destinationcard(), kOwnCard);

    struct Case {
        std::string confirmation;
        std::string tokenOrPin;
        std::optional<std::vector<std::string>> tokenArray;
    };
    // The reply's last fields give the mode and token kinds: "1|0|05,01|" hands on mode "1" with
    // kinds {"05","01"}, "2|0|" mode "2" with no list, and an empty tail an empty mode with no
    // list.
    const std::vector<Case> cases = {
        {"1|0|05,01|", "1", std::vector<std::string>{"05", "01"}},
        {"2|0|", "2", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmation);
        // The server books another card and amount than were typed.
        network->expect(inquiry, ScriptedReply::ok("ct10ct1.ok|j" +
                                                   marked("1" + kSaraRial + kOtherDebitCard + "4999000") +
                                                   "|Nava Tehrani|" + c.confirmation));
        send(*form);
        EXPECT_FALSE(driver.visibleAlert());
        auto confirmation = std::dynamic_pointer_cast<RecordingConfirmation>(driver.visibleScreen());
        ASSERT_TRUE(confirmation) << "the confirmation is pushed";
        ASSERT_TRUE(confirmation->received);
        const auto& values = *confirmation->received;
        EXPECT_EQ(values.accountNumber, kSaraRial);
        EXPECT_EQ(values.accountCode, "j1");
        EXPECT_EQ(values.destinationAccountNumber, kSaraRial);
        EXPECT_EQ(values.destinationCardNumber, kOtherDebitCard);
        EXPECT_EQ(values.amount.digits(), "4999000");
        EXPECT_EQ(values.destinationCardOwner, "Nava Tehrani");
        EXPECT_EQ(values.tokenOrPin, c.tokenOrPin);
        EXPECT_EQ(values.tokenArray, c.tokenArray);
        // Pops back to the form so the next case sends from the same screen as the first.
        form->navigationController()->popViewControllerAnimated(false);
    }
}

// --- The confirmation -------------------------------------------------------------------------------

class AccountToCardConfirmationTest : public AccountToCardTransferTest {
protected:
    // The confirmation in `mode`, pushed over a screen standing for the form.
    std::shared_ptr<Confirmation> show(const std::string& mode,
                                       std::optional<std::vector<std::string>> tokens = std::nullopt) {
        // The real confirmation, since only the form fixture replaces it with the recorder.
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier("transferAccountToCardStepTwoViewController"));
        EXPECT_TRUE(confirmation);
        if (!confirmation)
            return nullptr;
        // A fixed transfer of 5,000,000 from the stored account to the other bank's debit card;
        // only the mode and the token kinds vary between tests.
        BKAccountToCardConfirmation values;
        values.accountNumber = kSaraRial;
        values.accountCode = "j1";
        values.destinationAccountNumber = kSaraRial;
        values.destinationCardNumber = kOtherDebitCard;
        // value() throws if the digits are rejected; "5000000" is used by every test here.
        values.amount = BKAmount::fromDigits("5000000").value();
        values.tokenOrPin = mode;
        values.destinationCardOwner = "Nava Tehrani";
        values.tokenArray = std::move(tokens);
        confirmation->setConfirmation(std::move(values));
        // A probe screen carrying the form's class name stands under the confirmation, so the
        // confirmation is pushed onto a navigation stack the way the form would push it.
        auto form = platform::ViewController::make<ProbeTableScreen>("BKTransferAccountToCardViewController");
        driver.showScreen(form);
        form->navigationController()->pushViewController(confirmation, true);
        driver.advance(platform::kPushTransitionDuration);
        return confirmation;
    }

    static std::shared_ptr<BKTextFieldCell> summaryRow(Confirmation& confirmation, int row) {
        // Lays the table out first so the cell for the row can be fetched and cast.
        confirmation.tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<BKTextFieldCell>(
            confirmation.tableView()->cellForRowAtIndexPath({Confirmation::kSummarySection, row}));
    }

    void send(Confirmation& confirmation) {
        driver.tapRow(confirmation.tableView(), {Confirmation::kSendSection, 0});
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
    }

    // The expected "ct2" request for the fixed values set in show(); for example, password "7391"
    // with settlement "اجاره" gives the request the settlement test scripts.
    static std::string transferRequest(const std::string& password, const std::string& settlement) {
        return request("ct2 " + password + " j1 " + kSaraRial + " " + kOtherDebitCard + " 5000000 " +
                       settlement);
    }
};

// The four summary rows in order, with the amount grouped, the card in groups of four, and a logo
// only on the card row, named after the card's first six digits ("990011.png").
TEST_F(AccountToCardConfirmationTest, TheSummaryShowsTheTransferWithTheCardsBankLogo) {
    auto confirmation = show("0");
    ASSERT_TRUE(confirmation);
    struct Row {
        const char* captionKey;
        std::string value;
        std::optional<std::string> logo;
    };
    const std::vector<Row> rows = {
        {"APPLICATION_UI_FROMACCOUNTNUMBER", kSaraRial, std::nullopt},
        {"APPLICATION_UI_AMOUNT", "5,000,000", std::nullopt},
        {"APPLICATION_UI_TOCARDNUMBER", "9900-1100-0000-0017", "990011.png"},
        {"APPLICATION_UI_RECEIPTNAME", "Nava Tehrani", std::nullopt},
    };
    ASSERT_EQ(confirmation->tableView()->numberOfRowsInSection(Confirmation::kSummarySection), 4);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        auto cell = summaryRow(*confirmation, row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->customTextLabel()->text(), text(rows[row].captionKey));
        EXPECT_EQ(cell->textValue()->text(), rows[row].value);
        const auto& image = cell->bankIconImageView()->image();
        // Compares the image's name, or nothing, so rows that should carry no logo fail if they
        // show one.
        EXPECT_EQ(image ? std::optional<std::string>(image->name()) : std::nullopt, rows[row].logo);
    }
}

// In every mode the password section has three rows: the first is the token-kind chooser only in
// mode "1", the token row is hidden only in mode "0", and the optional settlement is always the
// third row.
TEST_F(AccountToCardConfirmationTest, ThePasswordRowsFollowTheModeWithTheSettlementBelowThem) {
    struct Case {
        std::string mode;
        bool tokenKindRow;
        bool tokenRowHidden;
    };
    for (const auto& c : std::vector<Case>{{"0", false, true}, {"1", true, false}, {"2", false, false}}) {
        SCOPED_TRACE(c.mode);
        auto confirmation = show(c.mode, std::vector<std::string>{"05"});
        ASSERT_TRUE(confirmation);
        auto& table = *confirmation->tableView();
        EXPECT_EQ(table.numberOfSections(), 3);
        EXPECT_EQ(table.numberOfRowsInSection(Confirmation::kPasswordSection), 3);
        table.layoutIfNeeded();
        const auto first = table.cellForRowAtIndexPath({Confirmation::kPasswordSection, 0});
        ASSERT_TRUE(first);
        EXPECT_EQ(first->textLabel()->text() == text("APPLICATION_UI_SELECT_TOKEN_TYPE"), c.tokenKindRow);
        const auto token = table.cellForRowAtIndexPath({Confirmation::kPasswordSection, 1});
        ASSERT_TRUE(token);
        EXPECT_EQ(token->isHidden(), c.tokenRowHidden);
        auto settlement = testing_support::textFieldAt(table, {Confirmation::kPasswordSection, 2});
        ASSERT_TRUE(settlement);
        EXPECT_EQ(settlement->placeholder(), text("APPLICATION_UI_OPTIONAL"));
    }
}

TEST_F(AccountToCardConfirmationTest, AnUnsendableSettlementIsRefusedAndAPersianOneGoesUnscreened) {
    auto confirmation = show("0");
    ASSERT_TRUE(confirmation);
    // Mode "0" puts the account password in row 0, the row the send reads it from here.
    enter(*confirmation, {Confirmation::kPasswordSection, 0}, "7391");
    // A space, "=" and "|" are each refused before anything is sent, with the same
    // invalid-settlement message.
    for (const std::string settlement : {"a b", "a=b", "a|b"}) {
        SCOPED_TRACE(settlement);
        enter(*confirmation, {Confirmation::kPasswordSection, Confirmation::kSettlementRow}, settlement);
        send(*confirmation);
        expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID"));
    }
    EXPECT_EQ(network->transferCount(), 0u);

    enter(*confirmation, {Confirmation::kPasswordSection, Confirmation::kSettlementRow}, "اجاره");
    // The Persian text goes into the request unchanged, together with the password typed above.
    network->expect(transferRequest("7391", "اجاره"), ScriptedReply::ok("ct21acc.wrongpassword"));
    send(*confirmation);
    // A refusal leaves the customer here to correct the password.
    expectAlert("APPLICATION_UI_ATTENTION", text("acc.wrongpassword"));
    EXPECT_EQ(driver.visibleScreen(), confirmation);
    // The refused password is still in its field, so it can be corrected and sent again.
    EXPECT_EQ(confirmation->accountpassword(), "7391");
}

// In mode "1" a kind must be chosen before sending; after the choice, the request carries the
// token and the chosen kind, and a booked reply pushes a receipt filled from the reply and the
// confirmation's values.
TEST_F(AccountToCardConfirmationTest, ATokenOfTheChosenKindGoesAndTheBookedTransferOpensItsReceipt) {
    auto confirmation = show("1", std::vector<std::string>{"05", "01"});
    ASSERT_TRUE(confirmation);
    send(*confirmation);
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_PLEASE_SELECT_TOKEN_TYPE"));

    driver.tapRow(confirmation->tableView(), {Confirmation::kPasswordSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker) << "the token picker is on top";
    // Row 1 is the second kind, "01", which the request below ends with.
    driver.tapRow(picker->tableView(), {0, 1});
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), confirmation);
    enter(*confirmation, {Confirmation::kPasswordSection, 1}, "730428");

    const std::string booked = "ct20|" +
                               marked(kSaraRial + kOtherDebitCard + "14030521" + "7002" + "5000000") + "|+" +
                               marked("120000000") + "|";
    // With no settlement typed, the trailing fields of the request read "- 01", so the chosen
    // kind's code is what comes last.
    network->expect(transferRequest("730428", "- 01"), ScriptedReply::ok(booked));
    send(*confirmation);
    EXPECT_FALSE(driver.visibleAlert());
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(receipt->source(), kSaraRial);
    EXPECT_EQ(receipt->destination(), kOtherDebitCard);
    EXPECT_EQ(receipt->ownerName(), std::optional<std::string>("Nava Tehrani"));
    EXPECT_EQ(receipt->amount(), "5,000,000");
    // The date digits in the booked reply, "14030521", are shown as "1403/05/21", and "7002"
    // becomes the trace number.
    EXPECT_EQ(receipt->time(), std::optional<std::string>("1403/05/21"));
    EXPECT_EQ(receipt->traceNo(), "7002");
    EXPECT_EQ(receipt->srcTransferType(), Receipt::kAccount);
    EXPECT_EQ(receipt->destTransferType(), Receipt::kCard);
    // The receipt keeps the same SMS text the confirmation built, and that text holds the trace
    // number.
    EXPECT_EQ(receipt->smsContent(), std::optional<std::string>(confirmation->smsContent()));
    EXPECT_NE(confirmation->smsContent().find("7002"), std::string::npos) << confirmation->smsContent();
}

// Each key the two screens use must be present and non-empty in both the "fa" and the "en" tables,
// so that neither language shows a missing key.
TEST(AccountToCardStringsTest, EveryKeyIsInBothTables) {
    const std::vector<std::string> keys = {"BKTransferAccountToCardViewController_Title",
                                           "BKTransferAccountToCardViewController",
                                           "BKTransferAccountToCardStepTwoViewController_Title",
                                           "BKTransferAccountToCardStepTwoViewController",
                                           "APPLICATION_UI_DESTINATIONCARDNUMBER",
                                           "APPLICATION_UI_PLEASEENTERDESTINATIONCARDNUMBER",
                                           "APPLICATION_UI_BELONGCARDNUMBER",
                                           "APPLICATION_UI_CANNOTUSECREADITCARD",
                                           "APPLICATION_UI_CARDNUMBERLENGHT",
                                           "APPLICATION_UI_FROMACCOUNTNUMBER",
                                           "APPLICATION_UI_TOCARDNUMBER",
                                           "APPLICATION_UI_RECEIPTNAME",
                                           "604555"};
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
} // namespace account_to_card_transfer_test
