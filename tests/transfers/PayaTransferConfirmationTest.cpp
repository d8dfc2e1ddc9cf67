// The confirmation of an interbank transfer by IBAN: the header that words the transfer, the rows each
// confirmation mode asks for, the checks (the first failure alone), what "tn5" carries, and where a
// refusal and a booked transfer lead. The screen is opened as the IBAN form opens it: from the
// storyboard, given the inquiry's answer through its role, pushed over the form.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAccountNumber.h"
#include "core/BKAppDelegate.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/TextDirection.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKPayaTransferStepTwoViewController.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "transfers/BKTransferPayaStepTwoService.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace paya_transfer_confirmation_test {
namespace {

using testing_support::ScriptedReply;
using testing_support::textFieldAt;
using testing_support::textFieldShownAt;
using testing_support::typeInto;
using Screen = BKPayaTransferStepTwoViewController;

const std::string kSource = "0100123456000";
// Another bank's IBAN: "090" after the check digits names the bank.
const std::string kIBANDigits = "070900000000001234567890";
const std::string kBankCodeKey = "090.title";
const std::string kOwner = "Reza Karimi";
constexpr platform::IndexPath kPasswordRow = {Screen::kPasswordSection, 0};
constexpr platform::IndexPath kTokenRow = {Screen::kPasswordSection, 1};
constexpr platform::IndexPath kSendRow = {Screen::kSendSection, 0};

std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

class PayaTransferConfirmationTest : public ScreenTest {
protected:
    PayaTransferConfirmationTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        storeAccount(kSource, "j1");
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

    std::shared_ptr<Screen> open(const std::string& mode,
                                 std::optional<std::vector<std::string>> tokens = std::nullopt,
                                 const std::string& accountCode = "j1",
                                 const std::string& paymentId = "INV-2041",
                                 const std::string& ibanDigits = kIBANDigits) {
        form = platform::ViewController::make<ProbeTableScreen>("BKPayaTransferViewController");
        driver.showScreen(form);
        auto made = BKInstantiateLanguageScreen("payaTransferStepTwoViewController");
        auto role = std::dynamic_pointer_cast<BKPayaTransferConfirmationScreen>(made);
        EXPECT_TRUE(role) << "made " << (made ? made->className() : "nothing");
        if (!role)
            return nullptr;
        BKPayaTransferConfirmation values;
        values.destinationSHEBA = "IR" + ibanDigits;
        values.paymentid = paymentId;
        values.amount = BKAmount::fromDigits("5000000").value();
        values.accountNo = kSource;
        values.AccountCode = accountCode;
        values.customerName = kOwner;
        values.tokenOrPin = mode;
        values.tokenArray = std::move(tokens);
        role->setConfirmation(std::move(values));
        form->navigationController()->pushViewController(made, true);
        driver.advance(platform::kPushTransitionDuration);
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        if (screen)
            screen->tableView()->layoutIfNeeded();
        return screen;
    }

    std::shared_ptr<platform::TableViewCell> cell(Screen& screen, platform::IndexPath path) {
        return screen.tableView()->cellForRowAtIndexPath(path);
    }
    void chooseToken(Screen& screen, int pickerRow) {
        driver.tapRow(screen.tableView(), kPasswordRow);
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << "the token picker is on top";
        driver.tapRow(picker->tableView(), {0, pickerRow});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen().get(), &screen);
    }
    // The alert's text under `titleKey`, after which it is closed.
    std::string alertText(std::string_view titleKey) {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        return alert->message;
    }

    static std::string tn5(const std::string& fields) { return request("tn5 " + fields); }
    static std::string booked(const std::string& trace, const std::string& amount) {
        return "tn50|" + *test_bank::packMarkedDigitPairs(kIBANDigits + trace + amount) + "|";
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<ProbeTableScreen> form;
};

// The header words the transfer as the server will book it, the IBAN followed by its bank's name, and
// asks for a password; it grows from a font size of 21 points on (and to its whole text whenever that
// needs more, which TextFitPanelsTest checks with the real fonts).
TEST_F(PayaTransferConfirmationTest, TheHeaderWordsTheTransferWithTheDestinationsBank) {
    const std::string bank = text(kBankCodeKey);
    ASSERT_NE(bank, kBankCodeKey) << "the bank code is in the string table";
    for (const int language : {1, 0}) {
        SCOPED_TRACE(language);
        BKUtility::sharedUtility().setLanguage(language);
        auto screen = open("0");
        ASSERT_TRUE(screen);
        // The IBAN reads as one left-to-right run; no line ends inside the bank's name.
        const std::string bankOnOneLine = platform::replacingOccurrences(text(kBankCodeKey), " ", "\u00A0");
        const std::string worded = platform::formatTemplate(
            text("tn6.a"), {"5,000,000", kSource, kOwner,
                            platform::leftToRightRun(platform::replacingOccurrences(
                                BKIBAN::fromText(kIBANDigits).grouped(), " ", "\u00A0")) +
                                " " + bankOnOneLine});
        EXPECT_EQ(screen->headerText(), worded + "\n" + text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"));
        EXPECT_NE(worded.find(bankOnOneLine), std::string::npos) << worded;
        auto header = screen->tableViewViewForHeaderInSection(*screen->tableView(), Screen::kPasswordSection);
        ASSERT_TRUE(header);
        ASSERT_EQ(header->subviews().size(), 1u);
        auto caption = std::dynamic_pointer_cast<platform::Label>(header->subviews().front());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), screen->headerText());
        EXPECT_EQ(caption->numberOfLines(), 10);
    }
    struct Case {
        std::int64_t fontSize;
        double headerHeight;
        double captionHeight;
    };
    for (const Case& c : {Case{14, 173, 180}, Case{21, 300, 310}}) {
        SCOPED_TRACE(c.fontSize);
        BKUtility::sharedUtility().setFontSize(c.fontSize);
        auto screen = open("0");
        ASSERT_TRUE(screen);
        auto table = screen->tableView();
        EXPECT_EQ(table->rectForHeaderInSection(Screen::kPasswordSection).height(), c.headerHeight);
        EXPECT_EQ(table->rectForHeaderInSection(Screen::kSendSection).height(), 0);
        auto header = screen->tableViewViewForHeaderInSection(*table, Screen::kPasswordSection);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->frame().height(), c.captionHeight);
    }
}

// The destination's bank is named wherever the tables name it, this bank under its IBAN code as under its
// cards' prefix; a bank they hold no name for is left out with the blank before it, and no string key is
// ever shown in its place.
TEST_F(PayaTransferConfirmationTest, TheHeaderNamesTheBanksTheTablesNameAndNoOther) {
    struct Case {
        std::string digits;
        std::optional<std::string> bankKey;
    };
    const std::string ownBank = BKIBAN::ofAccount(BKAccountNumber::fromText(kSource)).digits();
    ASSERT_EQ(BKIBAN::fromText(ownBank).bankCode(), BKIBAN::kOwnBankCode);
    const Case cases[] = {
        {ownBank, "604555"},
        {kIBANDigits, kBankCodeKey},
        {"120120000000001234567890", std::nullopt},
    };
    for (const int language : {1, 0}) {
        BKUtility::sharedUtility().setLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.digits + (language == 1 ? " in English" : " in Persian"));
            auto screen = open("0", std::nullopt, "j1", "INV-2041", c.digits);
            ASSERT_TRUE(screen);
            const std::string header = screen->headerText();
            std::string destination = platform::leftToRightRun(
                platform::replacingOccurrences(BKIBAN::fromText(c.digits).grouped(), " ", "\u00A0"));
            if (c.bankKey)
                destination += " " + platform::replacingOccurrences(text(*c.bankKey), " ", "\u00A0");
            EXPECT_NE(header.find("(" + destination + ")"), std::string::npos) << header;
            EXPECT_EQ(header.find(".title"), std::string::npos) << header;
        }
    }
}

// "0" shows the password field alone (the token row keeps its place, hidden), "1" the token-kind row
// and the token field, any other mode both fields.
TEST_F(PayaTransferConfirmationTest, EachModeAsksForItsOwnConfirmation) {
    struct Case {
        std::string mode;
        bool passwordField;
        bool tokenHidden;
    };
    for (const Case& c : {Case{"0", true, true}, Case{"1", false, false}, Case{"", true, false}}) {
        SCOPED_TRACE("mode \"" + c.mode + "\"");
        auto screen = open(c.mode, std::vector<std::string>{"05"});
        ASSERT_TRUE(screen);
        auto table = screen->tableView();
        ASSERT_EQ(table->numberOfSections(), 2);
        ASSERT_EQ(table->numberOfRowsInSection(Screen::kPasswordSection), 2);
        EXPECT_EQ(cell(*screen, kTokenRow)->isHidden(), c.tokenHidden);
        EXPECT_EQ(static_cast<bool>(textFieldAt(*screen, kPasswordRow)), c.passwordField);
        if (!c.passwordField) {
            EXPECT_EQ(cell(*screen, kPasswordRow)->textLabel()->text(),
                      text("APPLICATION_UI_SELECT_TOKEN_TYPE"));
        }
    }
}

// Only the first rule that fails is told; the token takes any length while typed and is held to six
// characters by the check alone.
TEST_F(PayaTransferConfirmationTest, OnlyTheFirstFailedCheckIsToldAndNothingGoes) {
    const std::string chooseKind = text("APPLICATION_UI_PLEASE_SELECT_TOKEN_TYPE");
    const std::string enterPassword = text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    const std::string enterToken = text("APPLICATION_UI_PLEASEENTERTOKEN");
    const std::string passwordLength = text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    const std::string tokenLength = text("APPLICATION_UI_TOKENLENGTH");
    struct Case {
        std::string mode;
        int pickerRow; // -1: no kind chosen
        std::string password;
        std::string token;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"1", -1, "", "12345", chooseKind},    {"1", 0, "", "", enterToken},
        {"1", 0, "", "12345", tokenLength},    {"1", 0, "", "1234567", tokenLength},
        {"0", -1, "", "", enterPassword},      {"0", -1, "739", "", passwordLength},
        {"", -1, "", "12345678", tokenLength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode \"" + c.mode + "\" kind " + std::to_string(c.pickerRow) + " password " +
                     c.password + " token " + c.token);
        auto screen = open(c.mode, std::vector<std::string>{"05", "01"});
        ASSERT_TRUE(screen);
        if (c.pickerRow >= 0)
            chooseToken(*screen, c.pickerRow);
        if (!c.password.empty())
            typeInto(driver, textFieldShownAt(*screen, kPasswordRow), c.password);
        if (!c.token.empty())
            typeInto(driver, textFieldShownAt(*screen, kTokenRow), c.token);
        EXPECT_EQ(screen->tokenpassword(), c.token) << "nothing caps the token";
        driver.tapRow(screen->tableView(), kSendRow);
        EXPECT_EQ(alertText("APPLICATION_UI_ATTENTION1"), c.message);
        EXPECT_FALSE(screen->transferBetweenBankService());
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

// The IBAN goes without "IR", the amount without ",", the password fifth and, in token mode, the kind's
// code last; no payment identifier goes as "-".
TEST_F(PayaTransferConfirmationTest, WhatTheRequestCarries) {
    struct Case {
        std::string mode;
        int pickerRow;
        std::string password;
        std::string token;
        std::string paymentId;
        std::string fields;
    };
    const std::vector<Case> cases = {
        {"0", -1, "7391", "", "INV-2041", "j1 " + kIBANDigits + " 5000000 INV-2041 7391"},
        {"1", 1, "", "123456", "INV-2041", "j1 " + kIBANDigits + " 5000000 INV-2041 123456 01"},
        {"", -1, "", "654321", "", "j1 " + kIBANDigits + " 5000000 - 654321"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        network->expect(tn5(c.fields), ScriptedReply::silence());
        auto screen = open(c.mode, std::vector<std::string>{"05", "01"}, "j1", c.paymentId);
        ASSERT_TRUE(screen);
        if (c.pickerRow >= 0)
            chooseToken(*screen, c.pickerRow);
        if (!c.password.empty())
            typeInto(driver, textFieldShownAt(*screen, kPasswordRow), c.password);
        if (!c.token.empty())
            typeInto(driver, textFieldShownAt(*screen, kTokenRow), c.token);
        driver.tapRow(screen->tableView(), kSendRow);
        EXPECT_FALSE(driver.visibleAlert());
        ASSERT_TRUE(screen->transferBetweenBankService());
        network->lastTransfer()->cancel();
    }
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// A refusal is shown over the confirmation, which stays with its values so that the customer may correct
// the password and send again.
TEST_F(PayaTransferConfirmationTest, ARefusalLeavesTheConfirmationOnScreen) {
    network->expect(tn5("j1 " + kIBANDigits + " 5000000 INV-2041 7391"),
                    ScriptedReply::ok("tn51tn.token.wrong"));
    auto screen = open("0");
    ASSERT_TRUE(screen);
    typeInto(driver, textFieldShownAt(*screen, kPasswordRow), "7391");
    driver.tapRow(screen->tableView(), kSendRow);
    driver.runUntilIdle();
    EXPECT_EQ(alertText("APPLICATION_UI_ATTENTION"), text("tn.token.wrong"));
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKPayaTransferViewController",
                                                                  "BKPayaTransferStepTwoViewController"}));
    EXPECT_EQ(screen->accountpassword(), "7391");
}

// The receipt's source is the stored account whose code begins with the one sent, in any case; an
// unknown code leaves it without one. The owner is the inquiry's, the time the moment of display.
TEST_F(PayaTransferConfirmationTest, ABookedTransferOpensItsReceipt) {
    struct Case {
        std::string accountCode;
        std::string source;
    };
    for (const Case& c : {Case{"J1", kSource}, Case{"k7", ""}}) {
        SCOPED_TRACE(c.accountCode);
        network->expect(tn5(c.accountCode + " " + kIBANDigits + " 5000000 INV-2041 7391"),
                        ScriptedReply::ok(booked("604211", "5000000")));
        auto screen = open("0", std::nullopt, c.accountCode);
        ASSERT_TRUE(screen);
        typeInto(driver, textFieldShownAt(*screen, kPasswordRow), "7391");
        driver.tapRow(screen->tableView(), kSendRow);
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert()) << (driver.visibleAlert() ? driver.visibleAlert()->message : "");
        auto receipt =
            std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(driver.visibleScreen());
        ASSERT_TRUE(receipt) << "the receipt is on top";
        EXPECT_EQ(receipt->source(), c.source);
        EXPECT_EQ(receipt->destination(), "IR" + kIBANDigits);
        EXPECT_EQ(receipt->ownerName(), kOwner);
        EXPECT_EQ(receipt->amount(), "5,000,000");
        EXPECT_FALSE(receipt->time());
        EXPECT_EQ(receipt->traceNo(), "604211");
        EXPECT_EQ(receipt->srcTransferType(), BKTransferReceiptTableViewController::kAccount);
        EXPECT_EQ(receipt->destTransferType(), BKTransferReceiptTableViewController::kIBAN);
        ASSERT_TRUE(receipt->smsContent());
        EXPECT_EQ(*receipt->smsContent(), screen->smsContent());
        EXPECT_NE(screen->smsContent().find("604211"), std::string::npos) << screen->smsContent();
    }
}

} // namespace
} // namespace paya_transfer_confirmation_test
