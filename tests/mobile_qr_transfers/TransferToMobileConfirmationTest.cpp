// The second step of a transfer to a mobile number: the destination choice, the rows each confirmation
// mode asks for, the checks (the destination first), what "tm2" carries, and where a refusal, a booked
// transfer and an SMS offer lead. The screen is opened as the first step opens it: from the storyboard,
// given the inquiry's answer through its role, pushed over the first step.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoService.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoViewController.h"
#include "platform/foundation/TextDirection.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewTreeDump.h"
#include "testing/FormTyping.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKDestAccSelectViewController.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"
#include "ui/BKTransferCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace transfer_to_mobile_confirmation_test {
namespace {

using testing_support::ScriptedReply;
using testing_support::textFieldAt;
using testing_support::textFieldShownAt;
using testing_support::typeInto;
using Screen = BKTransferToMobileStepTwoViewController;

// Account numbers are thirteen digits each, and the last four of each destination are all that its
// masked form shows. kUnknownType stands for an owner account whose type the client has no name
// for, and the mobile number keeps its leading "0" because "tm2" carries it unchanged.
const std::string kSource = "0100123456000";
const std::string kRezaRial = "0100200300400";
const std::string kRezaSavings = "0300200300411";
const std::string kUnknownType = "0900200300422";
const std::string kMobileNumber = "09351110002";
const std::string kOwner = "Reza Karimi";
const std::string kAmount = "1234567";
// The password section always holds two rows, the password (or token-kind) row at 0 and the token
// row at 1, so these paths hold in every confirmation mode.
constexpr platform::IndexPath kDestinationRow = {Screen::kSummarySection, Screen::kDestinationRow};
constexpr platform::IndexPath kPasswordRow = {Screen::kPasswordSection, 0};
constexpr platform::IndexPath kTokenRow = {Screen::kPasswordSection, 1};
constexpr platform::IndexPath kSendRow = {Screen::kSendSection, 0};

// Expectations go through the same lookup as the screen, so they follow whatever language and
// resources are current rather than fixed text.
std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

class TransferToMobileConfirmationTest : public ScreenTest {
protected:
    // Opens the confirmation the way the first step does and returns null when the made screen
    // lacks the role or the class, so callers must ASSERT on the result. The probe screen is named
    // "BKTransferToMobileViewController" so that navigation-stack checks can name the first step.
    std::shared_ptr<Screen> open(const std::string& flag, std::vector<std::string> destinations,
                                 std::optional<std::vector<std::string>> tokens = std::nullopt) {
        stepOne = platform::ViewController::make<ProbeTableScreen>("BKTransferToMobileViewController");
        driver.showScreen(stepOne);
        auto made = BKInstantiateLanguageScreen(BKTransferToMobileConfirmationScreen::kIdentifier);
        auto role = std::dynamic_pointer_cast<BKTransferToMobileConfirmationScreen>(made);
        // The failure message names the class that was made, so a storyboard identifier that
        // points at the wrong screen is visible at once.
        EXPECT_TRUE(role) << "made " << (made ? made->className() : "nothing");
        if (!role)
            return nullptr;
        BKTransferToMobileConfirmation values;
        values.accountCode = "j1";
        values.accountNumber = kSource;
        values.destinationMobileNumber = kMobileNumber;
        values.destinationMobileOwner = kOwner;
        values.destinationAccounts = std::move(destinations);
        values.amount = *BKAmount::fromDigits(kAmount);
        values.tokenOrPinFlag = flag;
        values.tokenArray = std::move(tokens);
        // The inquiry's answer is handed over through the role before the push, which is the only
        // way the screen receives its accounts, owner, amount and flag here.
        role->setConfirmation(std::move(values));
        stepOne->navigationController()->pushViewController(made, true);
        driver.advance(platform::kPushTransitionDuration);
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        if (screen)
            screen->tableView()->layoutIfNeeded();
        return screen;
    }

    std::shared_ptr<platform::TableViewCell> cell(Screen& screen, platform::IndexPath path) {
        return screen.tableView()->cellForRowAtIndexPath(path);
    }

    // A missing row turns into "<no row>" rather than a null dereference, so the expectation fails
    // with a readable value.
    std::string rowText(Screen& screen, platform::IndexPath path) {
        auto found = cell(screen, path);
        return found ? found->textLabel()->text() : "<no row>";
    }

    // Opens the picker from the destination row; it is on top afterwards.
    std::shared_ptr<BKDestAccSelectViewController> openPicker(Screen& screen) {
        driver.tapRow(screen.tableView(), kDestinationRow);
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKDestAccSelectViewController>(driver.visibleScreen());
        EXPECT_TRUE(picker) << "the destination picker is on top";
        return picker;
    }

    // pickerRow indexes the picker's single section; choosing a row must pop back to the
    // confirmation screen, which is asserted.
    void chooseDestination(Screen& screen, int pickerRow) {
        auto picker = openPicker(screen);
        ASSERT_TRUE(picker);
        driver.tapRow(picker->tableView(), {0, pickerRow});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen().get(), &screen);
    }

    // Tapping the password row opens the token-kind picker; that only happens when the row is the
    // kind row, as with flag "1".
    void chooseToken(Screen& screen, int pickerRow) {
        driver.tapRow(screen.tableView(), kPasswordRow);
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << "the token picker is on top";
        driver.tapRow(picker->tableView(), {0, pickerRow});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen().get(), &screen);
    }

    // The check alert's text, after which it is closed.
    std::string checkAlert() {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION1"));
        driver.tapAlertButton(0);
        return alert->message;
    }

    // Prefixes the command word to the space-separated fields and lets the fixture's request
    // helper frame the whole line as sent.
    static std::string tm2(const std::string& fields) { return request("tm2 " + fields); }

    // A booked transfer's reply: source, destination, date, trace, eleven digits, amount.
    static ScriptedReply booked(const std::string& destination) {
        // The record runs 13 + 13 + 8 + 4 + 11 + 7 digits, in the order source, destination, date,
        // trace, the eleven digits, then amount, and is packed as marked digit pairs after
        // "tm20|".
        const std::string record = kSource + destination + "14030521" + "7001" + "12345678901" + kAmount;
        return ScriptedReply::ok("tm20|" + *test_bank::packMarkedDigitPairs(record) + "|");
    }

    // The screen with Reza's only account and a typed password, sent; the server answers `reply`.
    std::shared_ptr<Screen> sendWithPassword(const ScriptedReply& reply) {
        // The request is registered before the screen opens, so the send tap is matched against
        // password "7391" and settlement "-".
        network->expect(tm2("7391 j1 " + kRezaRial + " " + kAmount + " " + kMobileNumber + " -"), reply);
        auto screen = open("0", {kRezaRial});
        if (!screen)
            return nullptr;
        typeInto(driver, textFieldShownAt(*screen, kPasswordRow), "7391");
        driver.tapRow(screen->tableView(), kSendRow);
        return screen;
    }

    std::shared_ptr<ProbeTableScreen> stepOne;
};

// --- Rows ----------------------------------------------------------------------------------------------

TEST_F(TransferToMobileConfirmationTest, TheSummaryRepeatsTheTransferAndTakesASingleDestination) {
    auto screen = open("0", {kRezaRial});
    ASSERT_TRUE(screen);
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    // The destination row shows nine asterisks and the last four digits of kRezaRial as one
    // left-to-right run; the mobile number is shown as it was given, with its "0".
    const std::vector<std::pair<std::string, std::string>> summary = {
        {text("APPLICATION_UI_AMOUNT"), "1,234,567"},
        {text("APPLICATION_UI_FROMACCOUNTNUMBER"), kSource},
        {text("APPLICATION_UI_TOACCOUNTNUMBER"), platform::leftToRightRun("*********0400")},
        {text("APPLICATION_UI_BELONGSTO"), kOwner},
        {text("APPLICATION_UI_DESTINATIONMOBILENUMBER"), kMobileNumber},
    };
    ASSERT_EQ(table->numberOfRowsInSection(Screen::kSummarySection), 5);
    for (int row = 0; row < 5; ++row) {
        auto labels =
            std::dynamic_pointer_cast<BKTransferCell>(cell(*screen, {Screen::kSummarySection, row}));
        ASSERT_TRUE(labels) << row;
        EXPECT_EQ(labels->titleLabel()->text(), summary[row].first);
        EXPECT_EQ(labels->valueLabel()->text(), summary[row].second);
    }
    // With one owner account the destination is selected up front, and the tap below must not push
    // a picker.
    EXPECT_EQ(screen->selectedAccount(), kRezaRial) << "chosen without a tap";
    driver.tapRow(table, kDestinationRow);
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), screen) << "a single account offers no picker";
    // Both the summary and the password sections have 50-point headers, while the send section has
    // none.
    for (const int section : {0, 1})
        EXPECT_EQ(table->rectForHeaderInSection(section).height(), 50) << section;
    EXPECT_EQ(table->rectForHeaderInSection(2).height(), 0);
    EXPECT_EQ(rowText(*screen, kSendRow), text("APPLICATION_UI_SENDDATA"));
    EXPECT_EQ(screen->title(), text("BKTransferToMobileStepTwoViewController_Title"));
}

// "0" keeps the token row's place but hides it; "1" puts the token-kind row first; any other flag
// shows both password fields. No settlement field in any mode.
TEST_F(TransferToMobileConfirmationTest, EachFlagAsksForItsOwnConfirmation) {
    // passwordField tells whether the password row is a text field; tokenHidden tells whether the
    // token row is present but hidden.
    struct Case {
        std::string flag;
        bool passwordField;
        bool tokenHidden;
    };
    const std::vector<Case> cases = {
        {"0", true, true}, {"1", false, false}, {"", true, false}, {"2", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("flag \"" + c.flag + "\"");
        auto screen = open(c.flag, {kRezaRial}, std::vector<std::string>{"05"});
        ASSERT_TRUE(screen);
        // Two rows in every mode keeps kTokenRow valid even when flag "0" hides that row.
        ASSERT_EQ(screen->tableView()->numberOfRowsInSection(Screen::kPasswordSection), 2);
        EXPECT_EQ(cell(*screen, kTokenRow)->isHidden(), c.tokenHidden);
        EXPECT_EQ(static_cast<bool>(textFieldAt(*screen, kPasswordRow)), c.passwordField);
        // Under flag "1" the password row becomes the token-kind chooser and shows its prompt
        // instead of a field.
        if (!c.passwordField) {
            EXPECT_EQ(rowText(*screen, kPasswordRow), text("APPLICATION_UI_SELECT_TOKEN_TYPE"));
        }
    }
}

// The picker offers the owner's accounts; the choice is written as its type and its masked number, the
// mask before the digits in both languages, the number one left-to-right run that a Persian line does not
// reorder; a type the client does not know has no name.
TEST_F(TransferToMobileConfirmationTest, ADestinationIsChosenFromThePicker) {
    // language picks the resource language; pickerRow 1 is the savings account and 2 the untyped
    // one, whose row starts with a blank before the parenthesis because its type has no name.
    struct Case {
        int language;
        int pickerRow;
        std::string row;
    };
    const std::vector<Case> cases = {
        {1, 1, text("p") + " (<ltr>*********0411</ltr>)"},
        {1, 2, " (<ltr>*********0422</ltr>)"},
        {0, 1, "حساب پس‌انداز (<ltr>*********0411</ltr>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The language is set before each screen is opened, so each case builds a fresh screen in
        // that language.
        BKUtility::sharedUtility().setLanguage(c.language);
        auto screen = open("0", {kRezaRial, kRezaSavings, kUnknownType});
        ASSERT_TRUE(screen);
        // With several accounts nothing is chosen at first, so the row shows the prompt and a
        // disclosure indicator.
        EXPECT_EQ(rowText(*screen, kDestinationRow),
                  text("APPLICATION_UI_PLEASESELECTACCOUNTFROMDESTACCLIST"));
        EXPECT_EQ(cell(*screen, kDestinationRow)->accessoryType(),
                  platform::TableViewCellAccessoryType::DisclosureIndicator);
        auto picker = openPicker(*screen);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->allAccounts(), (std::vector<std::string>{kRezaRial, kRezaSavings, kUnknownType}));
        driver.tapRow(picker->tableView(), {0, c.pickerRow});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen(), screen);
        // dumpText renders the left-to-right run as <ltr> tags, so the test can see where the run
        // starts and ends.
        EXPECT_EQ(platform::dumpText(rowText(*screen, kDestinationRow)), c.row);
        EXPECT_EQ(screen->selectedAccount(), c.pickerRow == 1 ? kRezaSavings : kUnknownType);
    }
}

TEST_F(TransferToMobileConfirmationTest, TypingATokenAfterAPasswordEmptiesIt) {
    // Both flags show both fields. The expected request carries the token "123456" first, which
    // shows the emptied password is not sent.
    for (const std::string flag : {"", "2"}) {
        SCOPED_TRACE("flag \"" + flag + "\"");
        // Silence keeps the request pending, so it is cancelled at the end of each case and does
        // not carry into the next.
        network->expect(tm2("123456 j1 " + kRezaRial + " " + kAmount + " " + kMobileNumber + " -"),
                        ScriptedReply::silence());
        auto screen = open(flag, {kRezaRial});
        ASSERT_TRUE(screen);
        typeInto(driver, textFieldShownAt(*screen, kPasswordRow), "7391");
        typeInto(driver, textFieldShownAt(*screen, kTokenRow), "123456");
        EXPECT_EQ(textFieldAt(*screen, kPasswordRow)->text(), "");
        EXPECT_EQ(screen->accountpassword(), "");
        driver.tapRow(screen->tableView(), kSendRow);
        EXPECT_FALSE(driver.visibleAlert());
        ASSERT_TRUE(screen->transferToMobileStepTwoService());
        network->lastTransfer()->cancel();
    }
    // Each registered "tm2" line was actually sent, once per flag.
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// --- Checks --------------------------------------------------------------------------------------------

// The destination comes first. With flag "1" a missing kind is the only confirmation message, whatever
// was typed; otherwise the password rules apply.
TEST_F(TransferToMobileConfirmationTest, ChecksPutTheDestinationFirstAndSendNothing) {
    // When several checks fail, their messages are joined with "\n" and the destination message
    // always comes first.
    const std::string destination = text("APPLICATION_UI_ERRPLEASESELECTACCOUNTFROMDESTACCLIST");
    const std::string chooseKind = text("APPLICATION_UI_PLEASE_SELECT_TOKEN_TYPE");
    const std::string enterPassword = text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    const std::string passwordLength = text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    const std::string tokenLength = text("APPLICATION_UI_TOKENLENGTH");
    struct Case {
        std::string flag;
        std::vector<std::string> destinations;
        std::string password;
        std::string token;
        std::string message;
    };
    // "739" fails the length rule for passwords, and "12345" has five digits, which fails the
    // token-length rule under flag "". Under flag "1" a typed token does not prevent the
    // missing-kind message.
    const std::vector<Case> cases = {
        {"0", {}, "", "", destination + "\n" + enterPassword},
        {"0", {kRezaRial, kRezaSavings}, "7391", "", destination},
        {"0", {kRezaRial}, "739", "", passwordLength},
        {"1", {kRezaRial, kRezaSavings}, "", "", destination + "\n" + chooseKind},
        {"1", {kRezaRial, kRezaSavings}, "", "12345", destination + "\n" + chooseKind},
        {"1", {kRezaRial}, "", "", chooseKind},
        {"", {kRezaRial}, "", "12345", tokenLength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("flag \"" + c.flag + "\" password " + c.password + " token " + c.token);
        // Two token kinds are offered so that flag "1" has a picker to leave untouched.
        auto screen = open(c.flag, c.destinations, std::vector<std::string>{"05", "01"});
        ASSERT_TRUE(screen);
        // An empty account list still shows the prompt and opens a picker with zero rows; it is
        // popped without a choice so the send meets an unset destination.
        if (c.destinations.empty()) {
            EXPECT_EQ(rowText(*screen, kDestinationRow),
                      text("APPLICATION_UI_PLEASESELECTACCOUNTFROMDESTACCLIST"));
            auto picker = openPicker(*screen);
            ASSERT_TRUE(picker);
            EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 0);
            // The pop is not animated, so the confirmation screen is back on top without advancing
            // the driver.
            picker->navigationController()->popViewControllerAnimated(false);
        }
        if (!c.password.empty())
            typeInto(driver, textFieldShownAt(*screen, kPasswordRow), c.password);
        if (!c.token.empty())
            typeInto(driver, textFieldShownAt(*screen, kTokenRow), c.token);
        driver.tapRow(screen->tableView(), kSendRow);
        EXPECT_EQ(checkAlert(), c.message);
        EXPECT_FALSE(screen->transferToMobileStepTwoService());
    }
    // None of the failed checks reached the network, across all cases.
    EXPECT_EQ(network->transferCount(), 0u);
}

// --- Sending -------------------------------------------------------------------------------------------

// Seven fields with flag "1", the kind's code last; six otherwise. The settlement is always "-".
TEST_F(TransferToMobileConfirmationTest, WhatTheRequestCarries) {
    // tokenRow is the token picker row to tap, and -1 means the kind is never chosen.
    struct Case {
        std::string flag;
        int tokenRow;
        std::string password;
        std::string token;
        std::string fields;
    };
    // With kinds {"05", "01"}, row 1 gives "01" as the seventh field for flag "1". Under flag ""
    // only a token is typed, and it takes the password's place as the first field.
    const std::vector<Case> cases = {
        {"0", -1, "7391", "", "7391 j1 " + kRezaSavings + " " + kAmount + " " + kMobileNumber + " -"},
        {"1", 1, "", "123456", "123456 j1 " + kRezaSavings + " " + kAmount + " " + kMobileNumber + " - 01"},
        {"", -1, "", "654321", "654321 j1 " + kRezaSavings + " " + kAmount + " " + kMobileNumber + " -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        network->expect(tm2(c.fields), ScriptedReply::silence());
        auto screen = open(c.flag, {kRezaRial, kRezaSavings}, std::vector<std::string>{"05", "01"});
        ASSERT_TRUE(screen);
        // Picker row 1 is kRezaSavings, which is why every expected request names the savings
        // account.
        chooseDestination(*screen, 1);
        if (c.tokenRow >= 0)
            chooseToken(*screen, c.tokenRow);
        if (!c.password.empty())
            typeInto(driver, textFieldShownAt(*screen, kPasswordRow), c.password);
        if (!c.token.empty())
            typeInto(driver, textFieldShownAt(*screen, kTokenRow), c.token);
        driver.tapRow(screen->tableView(), kSendRow);
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_TRUE(testing_support::isCovered()) << "the overlay covers the window while the request runs";
        ASSERT_TRUE(screen->transferToMobileStepTwoService());
        // The owner's name reaches the command even though no request field carries it; the
        // receipt later shows it from there.
        EXPECT_EQ(screen->transferToMobileStepTwoService()->mobileOwnerName(), kOwner);
        // The pending request is cancelled so the next case opens with no transfer in flight.
        network->lastTransfer()->cancel();
    }
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// --- Outcomes ------------------------------------------------------------------------------------------

TEST_F(TransferToMobileConfirmationTest, ARefusalGoesBackToTheFirstStepAndShowsTheTextThere) {
    // A "tm21" refusal pops the confirmation straight away, leaving only the first step, and shows
    // the server's text looked up as a resource key.
    auto screen = sendWithPassword(ScriptedReply::ok("tm21acc.wrongpassword"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferToMobileViewController"});
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("acc.wrongpassword"));
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), stepOne);
    // Once the transition ends the first step is on top and the request overlay is gone.
    EXPECT_FALSE(testing_support::isCovered());
}

TEST_F(TransferToMobileConfirmationTest, ABookedTransferOpensTheReceipt) {
    // The reply's destination is kRezaRial, the account sendWithPassword chose, and advancing once
    // lets the receipt push finish.
    auto screen = sendWithPassword(booked(kRezaRial));
    ASSERT_TRUE(screen);
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(driver.visibleAlert());
    // The receipt is pushed over the confirmation rather than replacing it, so step two stays in
    // the stack.
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKTransferToMobileViewController",
                                                                  "BKTransferToMobileStepTwoViewController",
                                                                  "BKTransferReceiptTableViewController"}));
    auto receipt = std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->source(), kSource);
    EXPECT_EQ(receipt->destination(), kRezaRial);
    EXPECT_EQ(receipt->ownerName(), kOwner);
    EXPECT_EQ(receipt->amount(), "1,234,567");
    EXPECT_EQ(receipt->time(), "1403/05/21");
    EXPECT_EQ(receipt->traceNo(), "7001");
    // Both ends of a transfer to a mobile number are reported as accounts.
    EXPECT_EQ(receipt->srcTransferType(), BKTransferReceiptTableViewController::kAccount);
    EXPECT_EQ(receipt->destTransferType(), BKTransferReceiptTableViewController::kAccount);
    ASSERT_TRUE(receipt->smsContent());
    // The receipt shares the screen's SMS text, which includes the eleven digits from the reply's
    // record.
    EXPECT_EQ(*receipt->smsContent(), screen->smsContent());
    EXPECT_NE(screen->smsContent().find("12345678901"), std::string::npos) << screen->smsContent();
}

// The SMS offer: "OK" goes back to the first step; "Send by SMS" opens the composer with the text,
// and the screen goes back once the composer has finished.
TEST_F(TransferToMobileConfirmationTest, AnSmsOfferGoesBackOnceAnswered) {
    // The expected stack while the SMS composer is still open and before the screen pops.
    const std::vector<std::string> stepTwo = {"BKTransferToMobileViewController",
                                              "BKTransferToMobileStepTwoViewController"};
    for (const bool sendSms : {false, true}) {
        SCOPED_TRACE(sendSms ? "send by SMS" : "OK");
        testing_support::RecordingMessageComposers composers;
        auto screen = open("0", {kRezaRial});
        ASSERT_TRUE(screen);
        // The delegate call is made directly with a fresh command, so no request or reply is
        // involved; only the alert and the navigation that follows are checked.
        auto command = BKTransferToMobileStepTwoService::create();
        screen->transferToMobileStepTwoServiceSeccessNSendSMSWithStringAndSMSContent(*command, "Sent.",
                                                                                     "body");
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message, "Sent.");
        EXPECT_EQ(alert->buttonTitles,
                  (std::vector<std::string>{text("APPLICATION_UI_OK"), text("APPLICATION_UI_SENDSMS")}));
        // Button 0 is "OK" and button 1 is "Send by SMS", in the order asserted just above.
        driver.tapAlertButton(sendSms ? 1 : 0);
        driver.advance(platform::kPushTransitionDuration);
        if (sendSms) {
            EXPECT_EQ(driver.navigationStack(), stepTwo) << "the screen waits for the composer";
            ASSERT_TRUE(composers.last());
            EXPECT_EQ(composers.last()->body(), "body");
            // The composer gets the body and no recipients, so the user chooses who receives the
            // text.
            EXPECT_TRUE(composers.last()->recipients().empty());
            // Only after the composer reports its result does the screen pop back to the first
            // step, which the final stack check confirms for both answers.
            composers.finish(platform::MessageComposeResult::Sent);
            driver.advance(platform::kPushTransitionDuration);
        }
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferToMobileViewController"});
    }
}

} // namespace
} // namespace transfer_to_mobile_confirmation_test
