// The confirmation of a transfer to another account: the rows each confirmation mode asks for, one
// password emptying the other, the caps while typing, the checks, what "tn2" carries, and where a
// refusal and a booked transfer lead. The screen is opened as the transfer form opens it: from the
// storyboard, given the inquiry's answer through its role, pushed over the form.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/orders/BKOrder.h"
#include "core/orders/BKOrderNotes.h"
#include "platform/foundation/StringsFile.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/ShippedStrings.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"
#include "transfers/BKTransferToOtherStepTwoViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"
#include "ui/BKTransferCell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>

namespace transfer_confirmation_test {
namespace {

using testing_support::ScriptedReply;
using testing_support::textFieldAt;
using testing_support::textFieldShownAt;
using testing_support::typeInto;
using Screen = BKTransferToOtherStepTwoViewController;

// Source account shown in the summary and the receipt; the currency test passes other sources
// through open's third parameter.
const std::string kSource = "0100123456000";
const std::string kDestination = "0100987654002";
const std::string kOwner = "Reza Karimi";
const std::string kAmount = "5000000";
// Row 0 of the password section is the password field, or the token-kind row in mode "1"; row 1 is
// always the token field.
constexpr platform::IndexPath kPasswordRow = {Screen::kPasswordSection, 0};
constexpr platform::IndexPath kTokenRow = {Screen::kPasswordSection, 1};
constexpr platform::IndexPath kSettlementRow = {Screen::kSettlementSection, 0};
constexpr platform::IndexPath kSendRow = {Screen::kSendSection, 0};

// Resolves through the app's localization, so expected texts follow the language the amount test
// sets before opening.
std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

class TransferConfirmationTest : public ScreenTest {
protected:
    // Opens the confirmation as the form does: made by the language storyboard lookup, given the
    // inquiry's answer through its role, then pushed over a probe form. The mode becomes
    // tokenOrPin, and no tokens means no offered types. It returns null when the made screen lacks
    // the role or is not this class, so every caller asserts on it.
    std::shared_ptr<Screen> open(const std::string& mode,
                                 std::optional<std::vector<std::string>> tokens = std::nullopt,
                                 const std::string& source = kSource) {
        // The probe carries the form's class name, so the navigation stack names it as the form
        // and the outcome tests can find it on top again.
        form = platform::ViewController::make<ProbeTableScreen>("BKTransferToOtherViewController");
        driver.showScreen(form);
        auto made = BKInstantiateLanguageScreen("transfertoothertwoViewController");
        auto role = std::dynamic_pointer_cast<BKTransferToOtherConfirmationScreen>(made);
        EXPECT_TRUE(role) << "made " << (made ? made->className() : "nothing");
        if (!role)
            return nullptr;
        BKTransferToOtherConfirmation values;
        values.accountNumber = source;
        values.accountCode = "j1";
        values.destinationAccountNumber = kDestination;
        values.amount = BKAmount::fromDigits(kAmount).value();
        values.tokenOrPin = mode;
        values.destAccountOwner = kOwner;
        values.tokenArray = std::move(tokens);
        role->setConfirmation(std::move(values));
        // The push is animated; advancing by the transition duration makes the screen visible
        // before its rows are read.
        form->navigationController()->pushViewController(made, true);
        driver.advance(platform::kPushTransitionDuration);
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        // Laid out now so the table's cells exist when the tests ask for them.
        if (screen)
            screen->tableView()->layoutIfNeeded();
        return screen;
    }

    std::shared_ptr<platform::TableViewCell> cell(Screen& screen, platform::IndexPath path) {
        return screen.tableView()->cellForRowAtIndexPath(path);
    }

    std::string rowText(Screen& screen, platform::IndexPath path) {
        auto found = cell(screen, path);
        // A missing cell yields "<no row>", so the comparison fails instead of dereferencing null.
        return found ? found->textLabel()->text() : "<no row>";
    }

    // Opens the picker from the token-kind row and taps its row `pickerRow`.
    void chooseToken(Screen& screen, int pickerRow) {
        // Only in mode "1" does row 0 open the picker; the push must finish before the picker is
        // on top.
        driver.tapRow(screen.tableView(), kPasswordRow);
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << "the token picker is on top";
        // The picker's rows follow the offered tokens in order, so pickerRow indexes that list.
        driver.tapRow(picker->tableView(), {0, pickerRow});
        driver.advance(platform::kPushTransitionDuration);
        // Picking a row pops the picker, which leaves the confirmation on top again.
        ASSERT_EQ(driver.visibleScreen().get(), &screen);
    }

    // The check alert's text, after which it is closed.
    std::string checkAlert() {
        // The message is taken before closing, and button 0 is tapped so the next case starts with
        // no alert. The check alert's title "ATTENTION1" tells it apart from the server refusal's
        // "ATTENTION".
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        return alert->message;
    }

    // Frames "tn2" and its fields the way the network expectation is matched: password or token,
    // account code, destination, amount, settlement or "-", and the kind's code last in mode "1".
    static std::string tn2(const std::string& fields) { return request("tn2 " + fields); }

    // The text of the first label in the header of `section`.
    static std::string headerCaption(platform::TableView& table, int section) {
        // The caption is the first Label among the header's subviews; the sentinel strings make a
        // missing header or label fail the comparison.
        const auto header = table.headerViewForSection(section);
        if (!header)
            return "<no header>";
        for (const auto& view : header->subviews()) {
            if (const auto label = std::dynamic_pointer_cast<platform::Label>(view))
                return label->text();
        }
        return "<no caption>";
    }

    // Kept so the refusal test can compare the visible screen against it.
    std::shared_ptr<ProbeTableScreen> form;
};

// --- Rows ----------------------------------------------------------------------------------------------

TEST_F(TransferConfirmationTest, TheSummaryRepeatsTheTransferAboveTheConfirmation) {
    auto screen = open("0");
    ASSERT_TRUE(screen);
    auto table = screen->tableView();
    // Summary, password, settlement and send sections, in that order.
    ASSERT_EQ(table->numberOfSections(), 4);
    const std::vector<std::pair<std::string, std::string>> summary = {
        {text("APPLICATION_UI_ACCOUNTNUMBER"), kSource},
        {text("APPLICATION_UI_RECEIPTNAME"), kOwner},
        {text("APPLICATION_UI_DESTINATIONACCOUNTNUMBER"), kDestination},
        {text("APPLICATION_UI_AMOUNT"), "5,000,000"},
    };
    // Every summary row is a BKTransferCell; the rial source shows the amount as bare grouped
    // digits.
    ASSERT_EQ(table->numberOfRowsInSection(0), 4);
    for (int row = 0; row < 4; ++row) {
        auto labels = std::dynamic_pointer_cast<BKTransferCell>(cell(*screen, {0, row}));
        ASSERT_TRUE(labels) << row;
        EXPECT_EQ(labels->reuseIdentifier(), "transferLabelCell");
        EXPECT_EQ(labels->titleLabel()->text(), summary[row].first);
        EXPECT_EQ(labels->valueLabel()->text(), summary[row].second);
    }
    // Only sections 0 and 1 have a header with room for a caption; sections 2 and 3 have none.
    for (const int section : {0, 1})
        EXPECT_EQ(table->rectForHeaderInSection(section).height(), 50) << section;
    for (const int section : {2, 3})
        EXPECT_EQ(table->rectForHeaderInSection(section).height(), 0) << section;
    // The settlement field takes any text from the default keyboard, which is why the checks
    // screen it before sending.
    auto settlement = textFieldAt(*screen, kSettlementRow);
    ASSERT_TRUE(settlement);
    EXPECT_EQ(settlement->placeholder(), text("APPLICATION_UI_OPTIONAL"));
    EXPECT_EQ(settlement->keyboardType(), platform::KeyboardType::Default);
    EXPECT_EQ(rowText(*screen, kSendRow), text("APPLICATION_UI_SENDDATA"));
    EXPECT_EQ(screen->title(), text("BKTransferToOtherStepTwoViewController_Title"));
}

// Each mode's two confirmation rows: "0" keeps the token row but hides it, without a gap where it stands,
// "1" puts the token-kind row first, any other mode shows both password fields; the caption above them
// names only what they ask for.
TEST_F(TransferConfirmationTest, EachModeAsksForItsOwnConfirmation) {
    struct Case {
        std::string mode;
        bool passwordField;
        bool tokenHidden;
        std::string captionKey;
    };
    // Both the empty mode and "2" fall into the last branch and show both password fields.
    const std::vector<Case> cases = {{"0", true, true, "APPLICATION_UI_STEP1PART2_PASSWORD"},
                                     {"1", false, false, "APPLICATION_UI_STEP1PART2_TOKEN"},
                                     {"", true, false, "APPLICATION_UI_STEP1PART2"},
                                     {"2", true, false, "APPLICATION_UI_STEP1PART2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode \"" + c.mode + "\"");
        auto screen = open(c.mode, std::vector<std::string>{"05"});
        ASSERT_TRUE(screen);
        auto table = screen->tableView();
        ASSERT_EQ(table->numberOfRowsInSection(Screen::kPasswordSection), 2);
        EXPECT_EQ(headerCaption(*table, Screen::kPasswordSection), text(c.captionKey));
        // A hidden token row has zero height; a shown one is as tall as the password row.
        EXPECT_EQ(table->rectForRowAtIndexPath(kTokenRow).height(),
                  c.tokenHidden ? 0 : table->rectForRowAtIndexPath(kPasswordRow).height())
            << "a hidden token row leaves no gap";
        auto tokenRow = cell(*screen, kTokenRow);
        ASSERT_TRUE(tokenRow);
        EXPECT_EQ(tokenRow->isHidden(), c.tokenHidden);
        // The token field exists in every mode, even in "0" where its row is hidden.
        auto token = textFieldAt(*screen, kTokenRow);
        ASSERT_TRUE(token);
        EXPECT_EQ(token->placeholder(), text("APPLICATION_UI_TOKEN"));
        EXPECT_TRUE(token->isSecureTextEntry());
        EXPECT_EQ(token->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
        // In mode "1" row 0 holds no text field, only the disclosure row that opens the picker.
        auto password = textFieldAt(*screen, kPasswordRow);
        EXPECT_EQ(static_cast<bool>(password), c.passwordField);
        if (password) {
            EXPECT_EQ(password->placeholder(), text("APPLICATION_UI_ACCOUNTPASSWORD"));
            EXPECT_TRUE(password->isSecureTextEntry());
        } else {
            EXPECT_EQ(rowText(*screen, kPasswordRow), text("APPLICATION_UI_SELECT_TOKEN_TYPE"));
            EXPECT_EQ(cell(*screen, kPasswordRow)->accessoryType(),
                      platform::TableViewCellAccessoryType::DisclosureIndicator);
        }
    }
}

// The amount in the source's currency: grouped rial digits, or the transfer wording, with no sign on the
// sum she sends. A number too short for its currency digits has none.
TEST_F(TransferConfirmationTest, TheAmountRowWordsTheSourcesCurrency) {
    struct Case {
        int language;
        std::string source;
        std::string titleKey;
        std::string value;
    };
    // The first two cases show the dollar wording in each language; rial sources show bare digits
    // with the plain title. A source too short for currency digits still gets the AMOUNT2 title
    // and the "Rial" wording.
    const std::vector<Case> cases = {
        {1, "0100123456010", "APPLICATION_UI_AMOUNT2", "5,000,000 United States dollar"},
        {0, "0100123456010", "APPLICATION_UI_AMOUNT2", "5,000,000 دلار آمریکا"},
        {1, "0100123456000", "APPLICATION_UI_AMOUNT", "5,000,000"},
        {0, "0100123456000", "APPLICATION_UI_AMOUNT", "5,000,000"},
        {1, "01001", "APPLICATION_UI_AMOUNT2", "5,000,000 " + std::string("Rial")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " in language " + std::to_string(c.language));
        // Set before open, because the labels are worded when the screen is opened.
        BKUtility::sharedUtility().setLanguage(c.language);
        auto screen = open("0", std::nullopt, c.source);
        ASSERT_TRUE(screen);
        auto amount = std::dynamic_pointer_cast<BKTransferCell>(cell(*screen, {0, Screen::kAmountRow}));
        ASSERT_TRUE(amount);
        EXPECT_EQ(amount->titleLabel()->text(), text(c.titleKey));
        EXPECT_EQ(amount->valueLabel()->text(), c.value);
    }
}

// --- Typing --------------------------------------------------------------------------------------------

TEST_F(TransferConfirmationTest, TypingOnePasswordEmptiesTheOther) {
    // Both modes that show both password fields must clear the other field and its stored value.
    for (const std::string mode : {"", "2"}) {
        SCOPED_TRACE("mode \"" + mode + "\"");
        auto screen = open(mode);
        ASSERT_TRUE(screen);
        typeInto(driver, textFieldShownAt(*screen, kPasswordRow), "73");
        typeInto(driver, textFieldShownAt(*screen, kTokenRow), "5");
        EXPECT_EQ(textFieldAt(*screen, kPasswordRow)->text(), "");
        EXPECT_EQ(screen->accountpassword(), "");
        EXPECT_EQ(screen->tokenpassword(), "5");
        typeInto(driver, textFieldShownAt(*screen, kPasswordRow), "9");
        EXPECT_EQ(textFieldAt(*screen, kTokenRow)->text(), "");
        EXPECT_EQ(screen->tokenpassword(), "");
        EXPECT_EQ(screen->accountpassword(), "9");
    }
    // In token mode the first row is the chosen kind, which the token password leaves alone.
    auto screen = open("1", std::vector<std::string>{"05", "01"});
    ASSERT_TRUE(screen);
    chooseToken(*screen, 1);
    EXPECT_EQ(rowText(*screen, kPasswordRow), text("TOKEN01"));
    typeInto(driver, textFieldShownAt(*screen, kTokenRow), "123");
    EXPECT_EQ(rowText(*screen, kPasswordRow), text("TOKEN01"));
    EXPECT_EQ(screen->token(), 1);
}

TEST_F(TransferConfirmationTest, ValuesLongerThanTheirCapsAreRefused) {
    // The empty mode shows both password fields, so either one can be typed into.
    auto screen = open("");
    ASSERT_TRUE(screen);
    const auto password = [&] { return screen->accountpassword(); };
    const auto token = [&] { return screen->tokenpassword(); };
    const auto settlement = [&] { return screen->settlementId(); };
    // Each full value is exactly at its field's cap: 4 password digits, 6 token digits, 20
    // settlement characters.
    const std::vector<std::tuple<platform::IndexPath, std::string, std::function<std::string()>>> cases = {
        {kPasswordRow, "7391", password},
        {kTokenRow, "123456", token},
        {kSettlementRow, "Rent of March, flat2", settlement},
    };
    for (const auto& [row, full, value] : cases) {
        SCOPED_TRACE(full);
        typeInto(driver, textFieldShownAt(*screen, row), full);
        // insertText returns false once the cap is reached, and neither the stored value nor the
        // field changes.
        EXPECT_FALSE(textFieldAt(*screen, row)->insertText("1"));
        EXPECT_EQ(value(), full);
        EXPECT_EQ(textFieldAt(*screen, row)->text(), full);
    }
    // The tap sound played when editing began is checked once, after all the fields have been
    // typed into.
    ASSERT_FALSE(env.sounds().played().empty()) << "the tap sound when editing begins";
}

// --- Checks --------------------------------------------------------------------------------------------

// Every failure in one alert and nothing sent. In token mode a missing kind is the only password
// message; outside it, the password typed last must have its length, and none typed is asked for as the
// mode's rows ask. The settlement text may not hold
// what would split the request line, whatever the description pattern lets through.
TEST_F(TransferConfirmationTest, ChecksJoinTheirFailuresAndSendNothing) {
    const std::string chooseKind = text("APPLICATION_UI_PLEASE_SELECT_TOKEN_TYPE");
    const std::string enterOne = text("APPLICATION_UI_PLEASEENTERTOKENORPASSWORD");
    const std::string enterPassword = text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    const std::string enterToken = text("APPLICATION_UI_PLEASEENTERTOKEN");
    const std::string passwordLength = text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    const std::string tokenLength = text("APPLICATION_UI_TOKENLENGTH");
    const std::string settlement = text("APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID");
    struct Case {
        std::string mode;
        int pickerRow; // -1: no kind chosen
        std::string password;
        std::string token;
        std::string settlement;
        std::string message;
    };
    // In mode "0" a missing password asks for one and 3 digits fail the length. In mode "1"
    // without a usable kind only chooseKind shows, whatever the token, and picker row 2 ("07")
    // counts as no kind. A chosen kind with no token asks for one, and 5 digits fail the length.
    // The empty mode with nothing typed asks for either password. Joined failures follow password
    // before settlement, split by "\n". A blank, "=", "|" or ">" fails the settlement check.
    const std::vector<Case> cases = {
        {"0", -1, "", "", "", enterPassword},
        {"0", -1, "739", "", "", passwordLength},
        {"1", -1, "", "", "", chooseKind},
        {"1", -1, "", "12345", "", chooseKind},
        {"1", -1, "", "123456", "", chooseKind},
        {"1", 2, "", "", "", chooseKind},
        {"1", 0, "", "", "", enterToken},
        {"1", 0, "", "12345", "", tokenLength},
        {"", -1, "", "", "", enterOne},
        {"2", -1, "", "12345", "", tokenLength},
        {"", -1, "739", "", "a=b", passwordLength + "\n" + settlement},
        {"0", -1, "7391", "", "rent march", settlement},
        {"0", -1, "7391", "", "a=b", settlement},
        {"0", -1, "7391", "", "a|b", settlement},
        {"0", -1, "7391", "", "a b=c|d", settlement},
        {"0", -1, "7391", "", "a>b", settlement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode \"" + c.mode + "\" kind " + std::to_string(c.pickerRow) + " password " +
                     c.password + " token " + c.token + " settlement " + c.settlement);
        // Row 2 offers a code outside the token table, which counts as no kind.
        auto screen = open(c.mode, std::vector<std::string>{"05", "01", "07"});
        ASSERT_TRUE(screen);
        if (c.pickerRow >= 0)
            chooseToken(*screen, c.pickerRow);
        if (!c.password.empty())
            typeInto(driver, textFieldShownAt(*screen, kPasswordRow), c.password);
        if (!c.token.empty())
            typeInto(driver, textFieldShownAt(*screen, kTokenRow), c.token);
        if (!c.settlement.empty())
            typeInto(driver, textFieldShownAt(*screen, kSettlementRow), c.settlement);
        // The send row runs the checks; on any failure no command is made.
        driver.tapRow(screen->tableView(), kSendRow);
        EXPECT_EQ(checkAlert(), c.message);
        EXPECT_FALSE(screen->transferToAnotherAccountStepTwoService());
    }
    // Over all cases no request reached the network.
    EXPECT_EQ(network->transferCount(), 0u);
}

// --- Sending -------------------------------------------------------------------------------------------

TEST_F(TransferConfirmationTest, WhatTheRequestCarries) {
    struct Case {
        std::string mode;
        int pickerRow;
        std::string password;
        std::string token;
        std::string settlement;
        std::string fields;
    };
    // The fields go in the order password or token, account code, destination, amount, settlement;
    // mode "1" adds the kind's code, here "01" for picker row 1.
    const std::vector<Case> cases = {
        // No settlement is sent as "-".
        {"0", -1, "7391", "", "", "7391 j1 " + kDestination + " " + kAmount + " -"},
        // The token first, the kind's code last.
        {"1", 1, "", "123456", "INV-2041", "123456 j1 " + kDestination + " " + kAmount + " INV-2041 01"},
        {"", -1, "", "654321", "", "654321 j1 " + kDestination + " " + kAmount + " -"},
        {"2", -1, "7391", "", "", "7391 j1 " + kDestination + " " + kAmount + " -"},
        // A Persian description is left to the checks, not refused as the typed codes would be.
        {"0", -1, "7391", "", "اجاره", "7391 j1 " + kDestination + " " + kAmount + " اجاره"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // Silence keeps the request pending, so the overlay can be checked before the transfer is
        // cancelled.
        network->expect(tn2(c.fields), ScriptedReply::silence());
        auto screen = open(c.mode, std::vector<std::string>{"05", "01"});
        ASSERT_TRUE(screen);
        if (c.pickerRow >= 0)
            chooseToken(*screen, c.pickerRow);
        if (!c.password.empty())
            typeInto(driver, textFieldShownAt(*screen, kPasswordRow), c.password);
        if (!c.token.empty())
            typeInto(driver, textFieldShownAt(*screen, kTokenRow), c.token);
        // Tapping the row focuses its field, so the paste lands there; unlike typing, pasting
        // reaches past the keyboard.
        if (!c.settlement.empty()) {
            driver.tapRow(screen->tableView(), kSettlementRow);
            driver.paste(c.settlement);
        }
        driver.tapRow(screen->tableView(), kSendRow);
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_TRUE(testing_support::isCovered()) << "the overlay covers the window while the request runs";
        ASSERT_TRUE(screen->transferToAnotherAccountStepTwoService());
        network->lastTransfer()->cancel();
        // The recipient's name from the inquiry is carried onto the command.
        EXPECT_EQ(screen->transferToAnotherAccountStepTwoService()->destAccountOwner(), kOwner);
    }
    // Every expected request line was met exactly as framed.
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

TEST_F(TransferConfirmationTest, TypedCodesARequestLineCannotCarryAreRefusedBeforeSending) {
    auto screen = open("");
    ASSERT_TRUE(screen);
    // A character the number pad lacks, as a paste brings it.
    driver.tapRow(screen->tableView(), kPasswordRow);
    auto password = textFieldAt(*screen, kPasswordRow);
    ASSERT_TRUE(password);
    // Pasted text bypasses the number pad, so "&" reaches the check and is refused with its own
    // screening text.
    driver.paste("73&1");
    driver.tapRow(screen->tableView(), kSendRow);
    EXPECT_EQ(checkAlert(), BKScreeningRefusal("&"));
    EXPECT_EQ(network->transferCount(), 0u);
}

// --- Outcomes ------------------------------------------------------------------------------------------

// The server's text is shown over the form, the confirmation already gone: a new inquiry starts again.
TEST_F(TransferConfirmationTest, ARefusalGoesBackToTheFormAndShowsTheTextThere) {
    // Status "1" after "tn2" carries a resource key, shown resolved in the alert.
    network->expect(tn2("7391 j1 " + kDestination + " " + kAmount + " -"),
                    ScriptedReply::ok("tn21tn.token.wrong"));
    auto screen = open("0");
    ASSERT_TRUE(screen);
    typeInto(driver, textFieldShownAt(*screen, kPasswordRow), "7391");
    driver.tapRow(screen->tableView(), kSendRow);
    // The confirmation is popped before the alert shows, so dismissing it lands on the form.
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferToOtherViewController"})
        << "the confirmation has left when the alert shows";
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("tn.token.wrong"));
    EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
    // After the transition the form is on top again and the overlay is gone.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), form);
    EXPECT_FALSE(testing_support::isCovered());
}

// The bank's words are outside input: a refusal as long as a reply can be is cut (so the alert lays out at
// most that much, and the run loop is free again at once), keeping more than the order's note keeps; what
// would reorder the text or that a line cannot show goes or becomes a blank, and its own line ends stay.
TEST_F(TransferConfirmationTest, TheBanksRefusalIsShownMendedAndBounded) {
    // 64 KiB with no blank to break at, and at least 1 MiB of words; both must be cut to 1000
    // characters plus an ellipsis.
    const std::string word(64 << 10, 'x');
    std::string words;
    while (words.size() < (1 << 20))
        words += "The transfer was refused. ";
    struct Case {
        const char* name;
        std::string refusal;
        std::string shown;
    };
    // Format and bell characters are dropped or turned into a blank, "\r\n" becomes "\n", and a
    // tab becomes a blank.
    const std::vector<Case> cases = {
        {"64 KB without a blank", word, word.substr(0, 1000) + "\u2026"},
        {"a megabyte of words", words, words.substr(0, 1000) + "\u2026"},
        {"a direction override and a bell", "\u202E\aRefused\u202C today", " Refused today"},
        {"a line end and a tab", "Refused\r\nat\tthe branch", "Refused\nat the branch"},
    };
    for (const auto& c : cases) {
        network->expect(tn2("7391 j1 " + kDestination + " " + kAmount + " -"),
                        ScriptedReply::ok("tn21" + c.refusal));
        auto screen = open("0");
        ASSERT_TRUE(screen);
        typeInto(driver, textFieldShownAt(*screen, kPasswordRow), "7391");
        driver.tapRow(screen->tableView(), kSendRow);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << c.name;
        EXPECT_EQ(alert->message, c.shown) << c.name;
        // The command keeps the order's note, whose refusal text is stored with its own shorter
        // cut.
        const auto* order = screen->transferToAnotherAccountStepTwoService()->order();
        const auto note = order && order->note() ? BKOrderNotes::shared().note(*order->note()) : std::nullopt;
        ASSERT_TRUE(note) << c.name;
        // Checked only when the refusal exceeds what the note keeps: the alert must begin with the
        // note's text without its ellipsis, so the alert keeps more.
        if (c.refusal.size() > kBKOrderRefusalCharacters) {
            EXPECT_TRUE(alert->message.starts_with(platform::removingAll(note->refusal, "\u2026")))
                << c.name << ": the alert keeps what the note keeps, " << note->refusal;
        }
        // Closing the alert and finishing the transition lets the next case open cleanly.
        driver.tapAlertButton(0);
        driver.advance(platform::kPushTransitionDuration);
    }
}

TEST_F(TransferConfirmationTest, ABookedTransferOpensItsReceipt) {
    // One packed group holding source, destination, time, trace and amount, as the receipt reads
    // it back.
    const std::string booked = kSource + kDestination + "14030521" + "7001" + kAmount;
    network->expect(tn2("7391 j1 " + kDestination + " " + kAmount + " -"),
                    ScriptedReply::ok("tn20|" + *test_bank::packMarkedDigitPairs(booked) + "|"));
    auto screen = open("0");
    ASSERT_TRUE(screen);
    typeInto(driver, textFieldShownAt(*screen, kPasswordRow), "7391");
    driver.tapRow(screen->tableView(), kSendRow);
    // Unlike a refusal, a booking keeps the confirmation under the receipt.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKTransferToOtherViewController",
                                                                  "BKTransferToOtherStepTwoViewController",
                                                                  "BKTransferReceiptTableViewController"}));
    auto receipt = std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(receipt);
    // The expected amount comes from the shared utility rather than being spelled out, so it
    // follows that utility's wording.
    const std::string amount =
        BKUtility::sharedUtility().getAmountConsideringCurrencyEnteghalVajhwithAndAnd("00", kAmount, "");
    EXPECT_EQ(receipt->source(), kSource);
    EXPECT_EQ(receipt->destination(), kDestination);
    EXPECT_EQ(receipt->ownerName(), kOwner);
    EXPECT_EQ(receipt->amount(), amount);
    EXPECT_EQ(receipt->time(), "1403/05/21");
    EXPECT_EQ(receipt->traceNo(), "7001");
    // Both ends of the transfer are accounts.
    EXPECT_EQ(receipt->srcTransferType(), BKTransferReceiptTableViewController::kAccount);
    EXPECT_EQ(receipt->destTransferType(), BKTransferReceiptTableViewController::kAccount);
    // The SMS must exist and hold the trace and the worded amount.
    ASSERT_TRUE(receipt->smsContent());
    EXPECT_NE(receipt->smsContent()->find("7001"), std::string::npos) << *receipt->smsContent();
    EXPECT_NE(receipt->smsContent()->find(amount), std::string::npos) << *receipt->smsContent();
}

// Every text the two screens show is in both shipped string tables.
TEST(TransferConfirmationStringsTest, EveryKeyIsInBothTables) {
    const std::vector<std::string> keys = {"BKTransferToOtherStepTwoViewController_Title",
                                           "BKTransferToOtherStepTwoViewController",
                                           "BKTokenSelectionViewController_Title",
                                           "BKTokenSelectionViewController",
                                           "APPLICATION_UI_STEP1PART1",
                                           "APPLICATION_UI_STEP1PART2",
                                           "APPLICATION_UI_STEP1PART2_PASSWORD",
                                           "APPLICATION_UI_STEP1PART2_TOKEN",
                                           "APPLICATION_UI_ACCOUNTNUMBER",
                                           "APPLICATION_UI_RECEIPTNAME",
                                           "APPLICATION_UI_DESTINATIONACCOUNTNUMBER",
                                           "APPLICATION_UI_AMOUNT",
                                           "APPLICATION_UI_AMOUNT2",
                                           "APPLICATION_UI_ACCOUNTPASSWORD",
                                           "APPLICATION_UI_TOKEN",
                                           "APPLICATION_UI_SELECT_TOKEN_TYPE",
                                           "APPLICATION_UI_OPTIONAL",
                                           "APPLICATION_UI_SETTLEMENTID_OR_DESC",
                                           "APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID",
                                           "APPLICATION_UI_PLEASE_SELECT_TOKEN_TYPE",
                                           "APPLICATION_UI_PLEASEENTERTOKENORPASSWORD",
                                           "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE",
                                           "APPLICATION_UI_TOKENLENGTH",
                                           "APPLICATION_UI_NONASCII",
                                           "APPLICATION_UI_SENDDATA",
                                           "APPLICATION_UI_ATTENTION",
                                           "APPLICATION_UI_ATTENTION1",
                                           "APPLICATION_UI_OK"};
    // Each key must exist and be non-empty in both the "fa" and "en" tables under the resources
    // directory.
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
} // namespace transfer_confirmation_test
