// Paying a loan held in another bank in two steps: the inquiry form's checks and what "ln1" carries, the
// answer handed to the confirmation, the confirmation's modes, checks and "lon" fields, and where its
// outcomes lead. The inquiry is opened as the loans sheet opens it: from the storyboard by identifier.
#include "tests/ui/ScreenTestSupport.h"

#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutViewController.h"
#include "core/BKAccountRules.h"
#include "core/BKAppDelegate.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/TextDirection.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace other_bank_loan_payment_test {
namespace {

using testing_support::RecordingMessageComposers;
using testing_support::ScriptedReply;
using testing_support::textFieldAt;
using testing_support::textFieldShownAt;
using testing_support::typeInto;
using Inquiry = BKFacilitiesPaymentOutViewController;
using Confirmation = BKFacilitiesPaymentOutStepTwoViewController;

const std::string kSaraRial = "0100123456000";

// The 24 digits of the IBAN whose other 22 are `body`, with the check digits the mod-97 rule asks.
std::string withCheckDigits(const std::string& body) {
    return padLeftWithZeros(std::to_string(98 - ibanMod97(body)), 2) + body;
}
// A loan IBAN of another bank whose check digits are `checkDigits`: the first body, counting up from
// `start`, that the rule gives them.
std::string ibanWithCheckDigits(const std::string& checkDigits, long start) {
    for (long tail = start;; ++tail) {
        const std::string iban = withCheckDigits("09900000000" + padLeftWithZeros(std::to_string(tail), 11));
        if (iban.starts_with(checkDigits))
            return iban;
    }
}
const std::string kLoanIBAN = withCheckDigits("0990000000004455667788");
const std::string kLowCheckDigitsIBAN = ibanWithCheckDigits("05", 7711223340);
// Ends with Sara's account number.
const std::string kSaraIBAN = withCheckDigits("017000000" + kSaraRial);

std::string text(std::string_view key) {
    return BKLocalizedString(key);
}
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}
// A data reply of "ln1" about kLoanIBAN with the fields after the payment identifier as given.
std::string inquiryReply(const std::string& confirmation) {
    return "ln10ln1.a|j1|" + marked(kSaraRial) + "|" + *test_bank::packDigitPairs(kLoanIBAN) + "|" +
           marked("5000000") + "|Nava Tehrani|PAY-7|" + confirmation;
}
const std::string kPaid = "lon0|" + marked(kLoanIBAN + "400001" + "5000000") + "|";

class OtherBankLoanPaymentTest : public ScreenTest {
protected:
    OtherBankLoanPaymentTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber(kSaraRial);
        row->setAccountcode("j1");
        row->setName("01");
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
    }

    // The inquiry form, its only account chosen unless `chooseAccount` is false.
    std::shared_ptr<Inquiry> showInquiry(bool chooseAccount = true) {
        auto screen = std::dynamic_pointer_cast<Inquiry>(BKInstantiateLanguageScreen(Inquiry::kIdentifier));
        EXPECT_TRUE(screen) << "the storyboard identifier makes the inquiry";
        if (!screen)
            return nullptr;
        driver.showScreen(screen);
        if (chooseAccount)
            driver.tapRow(screen->tableView(), {Inquiry::kAccountSection, 0});
        screen->tableView()->layoutIfNeeded();
        return screen;
    }
    // The caption of the section's header, "" when it has none.
    static std::string headerCaption(platform::TableView& table, int section) {
        auto header = table.headerViewForSection(section);
        if (!header)
            return "";
        for (const auto& view : header->subviews())
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
                return label->text();
        return "<no caption>";
    }
    // Pastes `value` over the text of the inquiry's field (testing_support::pasteText).
    static void enter(Inquiry& screen, int tag, const std::string& value) {
        auto target = screen.fieldWithTag(tag);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }
    static void fill(Inquiry& screen, const std::string& iban, const std::string& amount,
                     const std::string& paymentId) {
        enter(screen, Inquiry::kIBANTag, iban);
        enter(screen, Inquiry::kAmountTag, amount);
        enter(screen, Inquiry::kPaymentIdTag, paymentId);
    }

    // The confirmation pushed over the inquiry by the answer `reply` to a filled form.
    std::shared_ptr<Confirmation> confirm(const std::string& reply) {
        inquiry = showInquiry();
        if (!inquiry)
            return nullptr;
        fill(*inquiry, kLoanIBAN, "5000000", "PAY-7");
        network->expect(request("ln1 j1 " + kLoanIBAN + " 5000000 PAY-7"), ScriptedReply::ok(reply));
        driver.tapRow(inquiry->tableView(), {Inquiry::kSendSection, 0});
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
        auto screen = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        EXPECT_TRUE(screen) << "the confirmation is on top";
        if (screen)
            screen->tableView()->layoutIfNeeded();
        return screen;
    }
    void chooseToken(Confirmation& screen, int pickerRow) {
        driver.tapRow(screen.tableView(), {Confirmation::kPasswordSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << "the token picker is on top";
        driver.tapRow(picker->tableView(), {0, pickerRow});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen().get(), &screen);
    }
    // The alert's text under `titleKey`, after which it is closed with its first button.
    std::string alertText(std::string_view titleKey) {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        EXPECT_EQ(alert->title, text(titleKey));
        driver.tapAlertButton(0);
        return alert->message;
    }
    static std::string lon(const std::string& fields) {
        return request("lon j1 " + kLoanIBAN + " " + fields);
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<Inquiry> inquiry;
};

// --- The inquiry ------------------------------------------------------------------------------------

// The account under "fill in the fields below", the IBAN behind "IR", the amount and the optional payment
// identifier, then the send row; the numbers take the number pad, the identifier the default keyboard.
TEST_F(OtherBankLoanPaymentTest, TheInquiryRowsAndKeyboards) {
    auto screen = showInquiry(false);
    ASSERT_TRUE(screen);
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 4);
    std::vector<int> rows;
    for (int section = 0; section < 4; ++section)
        rows.push_back(table->numberOfRowsInSection(section));
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 2, 1}));
    EXPECT_EQ(headerCaption(*table, Inquiry::kAccountSection), text("APPLICATION_UI_FILLBELOWFIELDS"));
    EXPECT_EQ(table->rectForHeaderInSection(Inquiry::kAccountSection).height(), 50);
    for (const int section : {Inquiry::kIBANSection, Inquiry::kAmountSection, Inquiry::kSendSection})
        EXPECT_EQ(table->rectForHeaderInSection(section).height(), 0) << section;
    auto ibanCell =
        std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({Inquiry::kIBANSection, 0}));
    ASSERT_TRUE(ibanCell);
    EXPECT_FALSE(ibanCell->customTextLabel2()) << "the IBAN shows its \"IR\" itself";

    struct Case {
        platform::IndexPath path;
        std::string_view captionKey;
        std::string_view placeholderKey;
        platform::KeyboardType keyboard;
    };
    const std::vector<Case> cases = {
        {{Inquiry::kIBANSection, 0},
         "APPLICATION_UI_FACILITIESSHEBANUMBER",
         "APPLICATION_UI_FACILITIESSHEBANUMBER",
         platform::KeyboardType::ASCIICapableNumberPad},
        {{Inquiry::kAmountSection, 0},
         "APPLICATION_UI_AMOUNT",
         "APPLICATION_UI_AMOUNT",
         platform::KeyboardType::ASCIICapableNumberPad},
        {{Inquiry::kAmountSection, 1},
         "APPLICATION_UI_SETTLEMENTID",
         "APPLICATION_UI_OPTIONAL",
         platform::KeyboardType::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.captionKey);
        auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath(c.path));
        ASSERT_TRUE(cell && cell->customTextLabel() && cell->textValue());
        EXPECT_EQ(cell->customTextLabel()->text(), text(c.captionKey));
        EXPECT_EQ(cell->textValue()->placeholder(), text(c.placeholderKey));
        EXPECT_EQ(cell->textValue()->keyboardType(), c.keyboard);
        EXPECT_FALSE(cell->textValue()->isSecureTextEntry());
    }
}

TEST_F(OtherBankLoanPaymentTest, TheInquiryChecksJoinEveryFailureInOrder) {
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string zero = text("APPLICATION_UI_AMOUNTNOTZERO");
    const std::string tooLong = text("APPLICATION_UI_AMOUNTLENGTH");
    const std::string enterIBAN = text("APPLICATION_UI_PLEASEENTERFACILITIESSHEBANUMBER");
    const std::string ibanLength = text("APPLICATION_UI_FACILITIESSHEBANUMBERLENGTH");
    const std::string sameAccount = text("APPLICATION_UI_SAMEACC");
    const std::string blank = text("APPLICATION_UI_NOPAYMENTIDSPACE");
    ASSERT_TRUE(isIBANValid(kLowCheckDigitsIBAN));
    ASSERT_TRUE(kLowCheckDigitsIBAN.starts_with("05"));
    const std::string wrongCheckDigits = (kLoanIBAN.substr(0, 2) == "00" ? "01" : "00") + kLoanIBAN.substr(2);
    ASSERT_FALSE(isIBANValid(wrongCheckDigits));
    struct Case {
        bool chooseAccount;
        std::string amount;
        std::string iban;
        std::string paymentId;
        std::string failures;
    };
    const std::vector<Case> cases = {
        {false, "", "", "", chooseAccount + "\n" + enterAmount + "\n" + enterIBAN},
        {true, "5000000", kLoanIBAN, "", ""},
        {true, "0500", kLoanIBAN, "", zero},
        {true, "0123456789012345", kLoanIBAN, "", zero + "\n" + tooLong},
        {true, "123456789012345", kLoanIBAN, "", ""},
        // 23 digits: the length alone, no check-digit test.
        {true, "5000000", wrongCheckDigits.substr(1), "", ibanLength},
        {true, "5000000", wrongCheckDigits, "", text("APPLICATION_UI_IBANNOTCORRECT")},
        {true, "5000000", kLowCheckDigitsIBAN, "", ""},
        {true, "5000000", kSaraIBAN, "", sameAccount},
        {false, "5000000", kSaraIBAN, "", chooseAccount},
        {true, "5000000", kLoanIBAN, "PAY 7", blank},
        {true, "5000000", kLoanIBAN, "PAY\t7", blank},
        // Blanks of other scripts: a no-break space, a thin space, an ideographic space.
        {true, "5000000", kLoanIBAN, "PAY\u00a07", blank},
        {true, "5000000", kLoanIBAN, "PAY\u20097", blank},
        {true, "5000000", kLoanIBAN, "PAY\u30007", blank},
        // A zero-width non-joiner is no blank: the screening refuses it.
        {true, "5000000", kLoanIBAN, "PAY\u200c7", ""},
        // Left to the screening before sending.
        {true, "5000000", kLoanIBAN, "PAY&7", ""},
        {true, "0500", kSaraIBAN, "A B", zero + "\n" + sameAccount + "\n" + blank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount + " to " + c.iban + " id \"" + c.paymentId + "\"");
        auto screen = showInquiry(c.chooseAccount);
        ASSERT_TRUE(screen);
        fill(*screen, c.iban, c.amount, c.paymentId);
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }
}

// An empty payment identifier goes as "-", the amount without ","; one holding "&" passes the checks and
// is refused by the screening, nothing sent.
TEST_F(OtherBankLoanPaymentTest, WhatTheInquiryCarriesAndWhatTheScreeningRefuses) {
    auto screen = showInquiry();
    ASSERT_TRUE(screen);
    fill(*screen, kLoanIBAN, "5,000,000", "PAY&7");
    EXPECT_EQ(screen->amount(), "5000000");
    driver.tapRow(screen->tableView(), {Inquiry::kSendSection, 0});
    EXPECT_EQ(alertText("APPLICATION_UI_ATTENTION1"), BKScreeningRefusal("&"));
    EXPECT_EQ(network->transferCount(), 0u);

    network->expect(request("ln1 j1 " + kLoanIBAN + " 5000000 -"), ScriptedReply::silence());
    enter(*screen, Inquiry::kPaymentIdTag, "");
    driver.tapRow(screen->tableView(), {Inquiry::kSendSection, 0});
    EXPECT_FALSE(driver.visibleAlert());
    ASSERT_TRUE(screen->facilitiesPaymentService());
    network->lastTransfer()->cancel();
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// The IBAN goes as the digits BKIBAN reads: Persian digits pasted into it as ASCII ones, and a pasted
// "IR" in front of them (the row shows its own) not at all.
TEST_F(OtherBankLoanPaymentTest, ThePastedIBANGoesAsItsAsciiDigits) {
    std::string persian;
    for (const char digit : kLoanIBAN) {
        // U+06F0 to U+06F9 in UTF-8.
        persian += '\xdb';
        persian += static_cast<char>(0xb0 + (digit - '0'));
    }
    for (const std::string& pasted : {persian, "IR" + kLoanIBAN}) {
        SCOPED_TRACE(pasted);
        auto screen = showInquiry();
        ASSERT_TRUE(screen);
        fill(*screen, pasted, "5000000", "PAY-7");
        network->expect(request("ln1 j1 " + kLoanIBAN + " 5000000 PAY-7"), ScriptedReply::silence());
        driver.tapRow(screen->tableView(), {Inquiry::kSendSection, 0});
        EXPECT_FALSE(driver.visibleAlert());
        ASSERT_TRUE(screen->facilitiesPaymentService());
        network->lastTransfer()->cancel();
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
    }
}

// A refusal and a data reply off its layout are shown over the form, which keeps its values.
TEST_F(OtherBankLoanPaymentTest, ATextOrAMalformedReplyKeepsTheForm) {
    for (const std::string& reply : {std::string("ln11ln1.loan.unknown"), inquiryReply("1|")}) {
        SCOPED_TRACE(reply);
        auto screen = showInquiry();
        ASSERT_TRUE(screen);
        fill(*screen, kLoanIBAN, "5000000", "");
        network->expect(request("ln1 j1 " + kLoanIBAN + " 5000000 -"), ScriptedReply::ok(reply));
        driver.tapRow(screen->tableView(), {Inquiry::kSendSection, 0});
        driver.runUntilIdle();
        const std::string shown = alertText("APPLICATION_UI_ATTENTION");
        EXPECT_EQ(shown, text(reply.starts_with("ln11") ? "ln1.loan.unknown" : "ERR_BAD_FORMAT"));
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.visibleScreen(), screen);
        EXPECT_EQ(screen->facilitiescode(), kLoanIBAN);
        EXPECT_EQ(screen->amount(), "5000000");
    }
}

// The answer reaches the confirmation as the bank decoded it: the amount grouped whatever was typed, the
// token types in the bank's order and only in token mode, an empty mode for a reply of six fields.
TEST_F(OtherBankLoanPaymentTest, TheAnswerIsHandedToTheConfirmation) {
    struct Case {
        std::string confirmation;
        std::string mode;
        std::optional<std::vector<std::string>> tokens;
    };
    const std::vector<Case> cases = {
        {"", "", std::nullopt},
        {"0|", "0", std::nullopt},
        {"1|05,10|", "1", std::vector<std::string>{"05", "10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmation);
        auto screen = confirm(inquiryReply(c.confirmation));
        ASSERT_TRUE(screen);
        BKOtherBankLoanConfirmation expected;
        expected.destinationSHEBA = "IR" + kLoanIBAN;
        expected.paymentid = "PAY-7";
        expected.amount = *BKAmount::fromDigits("5000000");
        expected.accountNo = kSaraRial;
        expected.AccountCode = "j1";
        expected.customerName = "Nava Tehrani";
        expected.tokenOrPin = c.mode;
        expected.tokenArray = c.tokens;
        EXPECT_EQ(screen->values(), expected);
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKFacilitiesPaymentOutViewController",
                                            "BKFacilitiesPaymentOutStepTwoViewController"}));
    }
}

// --- The confirmation -----------------------------------------------------------------------------------

// The header words the payment by "ln1.a" and asks for what the rows below it ask: the token password,
// the account password, or either.
TEST_F(OtherBankLoanPaymentTest, TheHeaderWordsThePaymentAndAsksForWhatItShows) {
    const std::string worded =
        platform::formatTemplate(text("ln1.a"), {"5,000,000", kSaraRial, "Nava Tehrani",
                                                 platform::leftToRightRun(platform::replacingOccurrences(
                                                     BKIBAN::fromText(kLoanIBAN).grouped(), " ", "\u00A0"))});
    const std::pair<const char*, const char*> cases[] = {
        {"1|05|", "APPLICATION_UI_PLEASEENTERTOKEN"},
        {"0|", "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"},
        {"", "APPLICATION_UI_PLEASEENTERTOKENORPASSWORD"},
    };
    for (const auto& [confirmation, request] : cases) {
        SCOPED_TRACE(confirmation);
        auto screen = confirm(inquiryReply(confirmation));
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->headerText(), worded + text(request));
    }
}

// The header is 150 points high with a caption of up to 7 lines and, as the interbank transfer's does,
// grows to 300 points and 10 lines from a font size of 21 points on (a tablet's larger sizes), so that the
// worded payment still fits; whenever the text needs more, it grows to the whole text (TextFitPanelsTest
// checks that with the real fonts).
TEST_F(OtherBankLoanPaymentTest, TheHeaderGrowsWithLargeFonts) {
    struct Case {
        std::int64_t fontSize;
        double headerHeight;
        double captionHeight;
        int lines;
    };
    for (const Case& c : {Case{14, 150, 120, 7}, Case{21, 300, 310, 10}, Case{27, 300, 310, 10}}) {
        SCOPED_TRACE(c.fontSize);
        BKUtility::sharedUtility().setFontSize(c.fontSize);
        auto screen = confirm(inquiryReply("0|"));
        ASSERT_TRUE(screen);
        auto table = screen->tableView();
        EXPECT_EQ(table->rectForHeaderInSection(Confirmation::kPasswordSection).height(), c.headerHeight);
        EXPECT_EQ(table->rectForHeaderInSection(Confirmation::kSendSection).height(), 0);
        auto header = screen->tableViewViewForHeaderInSection(*table, Confirmation::kPasswordSection);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->frame().height(), c.captionHeight);
        ASSERT_EQ(header->subviews().size(), 1u);
        auto caption = std::dynamic_pointer_cast<platform::Label>(header->subviews().front());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), screen->headerText());
        EXPECT_EQ(caption->numberOfLines(), c.lines);
    }
}

// "0" shows the password field alone (the token row keeps its place, hidden), "1" the token-kind row and
// the token field, any other mode both fields. Only the token-kind row opens anything.
TEST_F(OtherBankLoanPaymentTest, EachModeAsksForItsOwnConfirmation) {
    const std::vector<std::string> bothSteps = {"BKFacilitiesPaymentOutViewController",
                                                "BKFacilitiesPaymentOutStepTwoViewController"};
    const platform::IndexPath kFirstRow{Confirmation::kPasswordSection, 0};
    const platform::IndexPath kTokenRow{Confirmation::kPasswordSection, 1};
    struct Case {
        std::string confirmation;
        bool passwordField;
        bool tokenHidden;
    };
    const std::vector<Case> cases = {
        {"0|", true, true}, {"1|05,10|", false, false}, {"", true, false}, {"2|", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("confirmation \"" + c.confirmation + "\"");
        auto screen = confirm(inquiryReply(c.confirmation));
        ASSERT_TRUE(screen);
        auto table = screen->tableView();
        ASSERT_EQ(table->numberOfSections(), 2);
        ASSERT_EQ(table->numberOfRowsInSection(Confirmation::kPasswordSection), 2);
        auto tokenRow = table->cellForRowAtIndexPath(kTokenRow);
        ASSERT_TRUE(tokenRow);
        EXPECT_EQ(tokenRow->isHidden(), c.tokenHidden);
        auto token = textFieldAt(*table, kTokenRow);
        ASSERT_TRUE(token);
        EXPECT_EQ(token->placeholder(), text("APPLICATION_UI_TOKEN"));
        EXPECT_TRUE(token->isSecureTextEntry());
        EXPECT_EQ(token->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
        auto password = textFieldAt(*table, kFirstRow);
        EXPECT_EQ(static_cast<bool>(password), c.passwordField);
        if (password) {
            EXPECT_EQ(password->placeholder(), text("APPLICATION_UI_ACCOUNTPASSWORD"));
            EXPECT_TRUE(password->isSecureTextEntry());
            EXPECT_EQ(password->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
        } else {
            auto kindRow = table->cellForRowAtIndexPath(kFirstRow);
            ASSERT_TRUE(kindRow);
            EXPECT_EQ(kindRow->textLabel()->text(), text("APPLICATION_UI_SELECT_TOKEN_TYPE"));
            EXPECT_EQ(kindRow->accessoryType(), platform::TableViewCellAccessoryType::DisclosureIndicator);
        }
        std::vector<platform::IndexPath> fieldRows;
        if (c.passwordField)
            fieldRows.push_back(kFirstRow);
        if (!c.tokenHidden)
            fieldRows.push_back(kTokenRow);
        for (const auto& path : fieldRows) {
            driver.tapRow(table, path);
            driver.advance(platform::kPushTransitionDuration);
            EXPECT_EQ(driver.navigationStack(), bothSteps) << "row " << path.row << " opens nothing";
        }
        screen->view()->endEditing(true);
    }
}

// Only the first failed check is told. Neither password is capped while typed; a listed code outside the
// token table leaves the kind unchosen.
TEST_F(OtherBankLoanPaymentTest, TheConfirmationTellsTheFirstFailedCheck) {
    const std::string chooseKind = text("APPLICATION_UI_PLEASE_SELECT_TOKEN_TYPE");
    struct Case {
        std::string confirmation;
        int pickerRow; // -1: no kind chosen
        std::string password;
        std::string token;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"1|05,77|", -1, "", "123456", chooseKind},
        {"1|05,77|", 1, "", "123456", chooseKind},
        {"1|05,77|", 0, "", "12345", text("APPLICATION_UI_TOKENLENGTH")},
        {"0|", -1, "", "", text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD")},
        {"0|", -1, "739", "", text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE")},
        {"0|", -1, "73915", "", text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE")},
        {"", -1, "", "1234567", text("APPLICATION_UI_TOKENLENGTH")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmation + " kind " + std::to_string(c.pickerRow) + " password " + c.password +
                     " token " + c.token);
        auto screen = confirm(inquiryReply(c.confirmation));
        ASSERT_TRUE(screen);
        if (c.pickerRow >= 0)
            chooseToken(*screen, c.pickerRow);
        if (!c.password.empty())
            typeInto(driver, textFieldShownAt(*screen, {Confirmation::kPasswordSection, 0}), c.password);
        if (!c.token.empty())
            typeInto(driver, textFieldShownAt(*screen, {Confirmation::kPasswordSection, 1}), c.token);
        EXPECT_EQ(screen->accountpassword(), c.password) << "nothing caps the password";
        EXPECT_EQ(screen->tokenpassword(), c.token) << "nothing caps the token";
        driver.tapRow(screen->tableView(), {Confirmation::kSendSection, 0});
        EXPECT_EQ(alertText("APPLICATION_UI_ATTENTION1"), c.message);
        EXPECT_FALSE(screen->facilitiesPaymentService());
    }
}

// Five fields for a password, six for a token with its kind, five for a token where the mode is empty; a
// token typed after a password empties the password field and goes in its place.
TEST_F(OtherBankLoanPaymentTest, WhatThePaymentCarries) {
    struct Case {
        std::string confirmation;
        int pickerRow;
        std::string password;
        std::string token;
        std::string fields;
    };
    const std::vector<Case> cases = {
        {"0|", -1, "7391", "", "5000000 PAY-7 7391"},
        {"1|05,10|", 1, "", "615203", "5000000 PAY-7 615203 10"},
        {"", -1, "7391", "615203", "5000000 PAY-7 615203"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        auto screen = confirm(inquiryReply(c.confirmation));
        ASSERT_TRUE(screen);
        network->expect(lon(c.fields), ScriptedReply::silence());
        if (c.pickerRow >= 0)
            chooseToken(*screen, c.pickerRow);
        if (!c.password.empty())
            typeInto(driver, textFieldShownAt(*screen, {Confirmation::kPasswordSection, 0}), c.password);
        if (!c.token.empty())
            typeInto(driver, textFieldShownAt(*screen, {Confirmation::kPasswordSection, 1}), c.token);
        if (!c.password.empty() && !c.token.empty()) {
            EXPECT_EQ(screen->accountpassword(), "");
            EXPECT_EQ(textFieldAt(*screen->tableView(), {Confirmation::kPasswordSection, 0})->text(), "");
        }
        driver.tapRow(screen->tableView(), {Confirmation::kSendSection, 0});
        EXPECT_FALSE(driver.visibleAlert());
        ASSERT_TRUE(screen->facilitiesPaymentService());
        network->lastTransfer()->cancel();
    }
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// A refusal leaves the confirmation for another try; the paid loan's text comes with the SMS offer, and
// both "OK" and the composer's end, whatever its result, lead back to the inquiry with its values.
TEST_F(OtherBankLoanPaymentTest, TheOutcomesAndTheWayBack) {
    const std::vector<std::string> bothSteps = {"BKFacilitiesPaymentOutViewController",
                                                "BKFacilitiesPaymentOutStepTwoViewController"};
    {
        auto screen = confirm(inquiryReply("0|"));
        ASSERT_TRUE(screen);
        network->expect(lon("5000000 PAY-7 7391"), ScriptedReply::ok("lon1acc.wrongpassword"));
        typeInto(driver, textFieldShownAt(*screen, {Confirmation::kPasswordSection, 0}), "7391");
        driver.tapRow(screen->tableView(), {Confirmation::kSendSection, 0});
        driver.runUntilIdle();
        EXPECT_EQ(alertText("APPLICATION_UI_ATTENTION"), text("acc.wrongpassword"));
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(), bothSteps);
        EXPECT_EQ(screen->accountpassword(), "7391");
    }
    const std::string paid = platform::formatTemplate(text("lon.a.bal"), {kLoanIBAN, "5,000,000", "400001"});
    struct Case {
        bool sendSMS;
        platform::MessageComposeResult result;
    };
    for (const Case& c : {Case{false, platform::MessageComposeResult::Sent},
                          Case{true, platform::MessageComposeResult::Cancelled},
                          Case{true, platform::MessageComposeResult::Failed}}) {
        SCOPED_TRACE(c.sendSMS);
        RecordingMessageComposers composers;
        auto screen = confirm(inquiryReply("0|"));
        ASSERT_TRUE(screen);
        network->expect(lon("5000000 PAY-7 7391"), ScriptedReply::ok(kPaid));
        typeInto(driver, textFieldShownAt(*screen, {Confirmation::kPasswordSection, 0}), "7391");
        driver.tapRow(screen->tableView(), {Confirmation::kSendSection, 0});
        driver.runUntilIdle();
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, paid);
        EXPECT_EQ(alert->buttonTitles,
                  (std::vector<std::string>{text("APPLICATION_UI_OK"), text("APPLICATION_UI_SENDSMS")}));
        EXPECT_EQ(screen->smsContent(), paid);
        driver.tapAlertButton(c.sendSMS ? 1 : 0);
        driver.advance(platform::kPushTransitionDuration);
        if (c.sendSMS) {
            EXPECT_EQ(driver.navigationStack(), bothSteps) << "the screen waits for the composer";
            ASSERT_TRUE(composers.last());
            EXPECT_EQ(composers.last()->body(), paid);
            EXPECT_TRUE(composers.last()->recipients().empty());
            composers.finish(c.result);
            driver.advance(platform::kPushTransitionDuration);
        }
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKFacilitiesPaymentOutViewController"});
        EXPECT_EQ(inquiry->facilitiescode(), kLoanIBAN) << "the inquiry keeps its values";
    }
}

} // namespace
} // namespace other_bank_loan_payment_test
