// Paying a loan held in another bank on one screen: made by its class name, its rows and caps, the
// checks (the password's before the IBAN's), "lon" without a token type, and the way back after the
// confirmation.
#include "tests/ui/ScreenTestSupport.h"

#include "cheques_loans_insurance/BKFacilitiesPaymentOutOneStageViewController.h"
#include "core/BKAccountRules.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace other_bank_loan_one_stage_test {
namespace {

using Screen = BKFacilitiesPaymentOutOneStageViewController;
using testing_support::RecordingMessageComposers;
using testing_support::ScriptedReply;
using testing_support::textFieldShownAt;
using testing_support::textFieldWithTag;
using testing_support::typeInto;

const std::string kSaraRial = "0100123456000";

// The two check digits are 98 minus ibanMod97 of the body, padded to two places and put in front:
// a result of 95 gives "03", a result of 1 gives "97". The 22-digit body becomes 24 digits.
std::string withCheckDigits(const std::string& body) {
    return padLeftWithZeros(std::to_string(98 - ibanMod97(body)), 2) + body;
}
// A well-formed loan IBAN lets the happy cases pass the screen's checks, and dropping its first
// character is enough to make it fail the length check.
const std::string kLoanIBAN = withCheckDigits("0990000000004455667788");
// The paid receipt packs the IBAN, the trace 400001 and the amount 5000000, marked, into the
// single field after "lon0".
const std::string kPaid = "lon0|" + *test_bank::packMarkedDigitPairs(kLoanIBAN + "400001" + "5000000") + "|";

// Expectations look up the shipped strings by key, so they follow the table rather than fixed
// wording.
std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

class OtherBankLoanOneStageTest : public ScreenTest {
protected:
    // The shared utility is pointed at the app's store before one account row with code "j1" is
    // saved, so the screen has exactly one account to offer; a failed save reports the store's
    // error description.
    OtherBankLoanOneStageTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber(kSaraRial);
        row->setAccountcode("j1");
        row->setName("01");
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
    }

    // The screen pushed over an opener, its only account chosen unless `chooseAccount` is false.
    std::shared_ptr<Screen> show(bool chooseAccount = true) {
        // The opener is registered under "BKAccountServicesViewController", so the
        // navigation-stack check after a payment can find it by that name.
        opener = platform::ViewController::make<ProbeTableScreen>("BKAccountServicesViewController");
        driver.showScreen(opener);
        // The screen comes from the catalog by class name; if the cast fails, show returns null
        // and each caller stops on its ASSERT_TRUE.
        auto screen = std::dynamic_pointer_cast<Screen>(
            BKScreenCatalog::make("BKFacilitiesPaymentOutOneStageViewController"));
        EXPECT_TRUE(screen) << "made by its class name";
        if (!screen)
            return nullptr;
        opener->navigationController()->pushViewController(screen, true);
        // Advancing by the push duration finishes the push before any row is tapped.
        driver.advance(platform::kPushTransitionDuration);
        if (chooseAccount)
            driver.tapRow(screen->tableView(), {Screen::kAccountSection, 0});
        // Laying out first makes the field cells exist, so the tag lookups in enter and in the
        // tests find their text fields.
        screen->tableView()->layoutIfNeeded();
        return screen;
    }
    // Pastes `value` over the field's text (testing_support::pasteText).
    static void enter(Screen& screen, int tag, const std::string& value) {
        auto target = textFieldWithTag(screen, tag);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }
    void tapSend(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kSendSection, 0}); }

    // Each test gets its own app delegate, and with it its own store, so rows saved by one test
    // never reach another.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<ProbeTableScreen> opener;
};

// Five fields under the account caption; the password takes 4 characters and the token 6, both hidden,
// and typing one empties the other.
TEST_F(OtherBankLoanOneStageTest, TheRowsTheCapsAndOneConfirmationAtATime) {
    auto screen = show();
    ASSERT_TRUE(screen);
    auto table = screen->tableView();
    // The table has three sections: the account list, the five fields and the send row.
    ASSERT_EQ(table->numberOfSections(), 3);
    ASSERT_EQ(table->numberOfRowsInSection(Screen::kFieldSection), 5);
    auto header = table->headerViewForSection(Screen::kAccountSection);
    ASSERT_TRUE(header && !header->subviews().empty());
    auto caption = std::dynamic_pointer_cast<platform::Label>(header->subviews().front());
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), text("APPLICATION_UI_PLEASESELECTACCOUNT"));
    struct Row {
        int tag;
        std::string_view captionKey;
        std::string_view placeholderKey;
        platform::KeyboardType keyboard;
    };
    const auto pad = platform::KeyboardType::ASCIICapableNumberPad;
    // Each field's tag is also its row index in the field section; only the payment identifier
    // gets the default keyboard and the "optional" placeholder.
    for (const Row& row : {
             Row{Screen::kIBANTag, "APPLICATION_UI_FACILITIESSHEBANUMBER",
                 "APPLICATION_UI_FACILITIESSHEBANUMBER", pad},
             Row{Screen::kAmountTag, "APPLICATION_UI_AMOUNT", "APPLICATION_UI_AMOUNT", pad},
             Row{Screen::kPaymentIdTag, "APPLICATION_UI_SETTLEMENTID", "APPLICATION_UI_OPTIONAL",
                 platform::KeyboardType::Default},
             Row{Screen::kPasswordTag, "APPLICATION_UI_ACCOUNTPASSWORD", "APPLICATION_UI_ACCOUNTPASSWORD",
                 pad},
             Row{Screen::kTokenTag, "APPLICATION_UI_TOKEN", "APPLICATION_UI_TOKEN", pad},
         }) {
        SCOPED_TRACE(row.captionKey);
        auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
            table->cellForRowAtIndexPath({Screen::kFieldSection, row.tag}));
        ASSERT_TRUE(cell && cell->customTextLabel() && cell->textValue());
        EXPECT_EQ(cell->customTextLabel()->text(), text(row.captionKey));
        EXPECT_EQ(cell->textValue()->placeholder(), text(row.placeholderKey));
        EXPECT_EQ(cell->textValue()->keyboardType(), row.keyboard);
    }
    auto iban = std::dynamic_pointer_cast<BKTextFieldCell>(
        table->cellForRowAtIndexPath({Screen::kFieldSection, Screen::kIBANTag}));
    ASSERT_TRUE(iban);
    // The IBAN cell has no second label, because the field shows its "IR" itself.
    EXPECT_FALSE(iban->customTextLabel2()) << "the IBAN shows its \"IR\" itself";
    auto password = textFieldWithTag(*screen, Screen::kPasswordTag);
    auto token = textFieldWithTag(*screen, Screen::kTokenTag);
    ASSERT_TRUE(password && token);
    EXPECT_TRUE(password->isSecureTextEntry());
    EXPECT_TRUE(token->isSecureTextEntry());

    typeInto(driver, textFieldShownAt(*screen, {Screen::kFieldSection, Screen::kPasswordTag}), "7391");
    // insertText returns false for a character over the cap, and the value stays at the four typed
    // digits.
    EXPECT_FALSE(password->insertText("5")) << "a fifth character is refused";
    EXPECT_EQ(screen->accountpassword(), "7391");
    // Typing the six-digit token also clears the password, both the screen's value and the field's
    // visible text.
    typeInto(driver, textFieldShownAt(*screen, {Screen::kFieldSection, Screen::kTokenTag}), "615203");
    EXPECT_FALSE(token->insertText("4")) << "a seventh character is refused";
    EXPECT_EQ(screen->tokenpassword(), "615203");
    EXPECT_EQ(screen->accountpassword(), "") << "the token empties the password";
    EXPECT_EQ(password->text(), "");
    // A single character typed into the password is enough to clear the token again.
    typeInto(driver, textFieldShownAt(*screen, {Screen::kFieldSection, Screen::kPasswordTag}), "1");
    EXPECT_EQ(screen->tokenpassword(), "") << "the password empties the token";
    EXPECT_EQ(token->text(), "");
}

TEST_F(OtherBankLoanOneStageTest, ChecksJoinEveryFailureInOrder) {
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterOne = text("APPLICATION_UI_PLEASEENTERTOKENORPASSWORD");
    const std::string passwordLength = text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    const std::string tokenLength = text("APPLICATION_UI_TOKENLENGTH");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string enterIBAN = text("APPLICATION_UI_PLEASEENTERFACILITIESSHEBANUMBER");
    const std::string ibanLength = text("APPLICATION_UI_FACILITIESSHEBANUMBERLENGTH");
    const std::string refusedBlank = BKScreeningRefusal(" ");
    struct Case {
        bool chooseAccount;
        std::string password;
        std::string token;
        std::string amount;
        std::string iban;
        std::string paymentId;
        std::string failures;
    };
    // With every field empty, the failures come one per line in this order: the account, then the
    // password-or-token message, then the amount, then the IBAN.
    const std::vector<Case> cases = {
        {false, "", "", "", "", "", chooseAccount + "\n" + enterOne + "\n" + enterAmount + "\n" + enterIBAN},
        {true, "7391", "", "5000000", kLoanIBAN, "", ""},
        {true, "", "615203", "5000000", kLoanIBAN, "PAY-7", ""},
        {true, "", "61520", "5000000", kLoanIBAN, "", tokenLength},
        // The password's message comes before the IBAN's.
        {true, "739", "", "5000000", kLoanIBAN.substr(1), "", passwordLength + "\n" + ibanLength},
        {true, "7391", "", "0500", kLoanIBAN, "", text("APPLICATION_UI_AMOUNTNOTZERO")},
        // A blank in the payment identifier is refused by the check itself.
        {true, "7391", "", "5000000", kLoanIBAN, "PAY 7", refusedBlank},
        {true, "7391", "", "5000000", kLoanIBAN, " ", refusedBlank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + "/" + c.token + " " + c.amount + " to " + c.iban + " id \"" + c.paymentId +
                     "\"");
        // Each case starts from a newly shown screen, so values from the previous case do not
        // carry over.
        auto screen = show(c.chooseAccount);
        ASSERT_TRUE(screen);
        enter(*screen, Screen::kIBANTag, c.iban);
        enter(*screen, Screen::kAmountTag, c.amount);
        enter(*screen, Screen::kPaymentIdTag, c.paymentId);
        // The password and the token are entered only when the case gives one.
        if (!c.password.empty())
            enter(*screen, Screen::kPasswordTag, c.password);
        if (!c.token.empty())
            enter(*screen, Screen::kTokenTag, c.token);
        // failedChecks joins the failure texts with newlines, and an empty string means every
        // check passed.
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }
}

// "lon" goes at once with five fields, a token too; a refusal leaves the form; the paid loan's "OK" and
// the composer's end take the customer back to the opener.
TEST_F(OtherBankLoanOneStageTest, ThePaymentGoesAtOnceAndGoesBackToTheOpener) {
    {
        auto screen = show();
        ASSERT_TRUE(screen);
        enter(*screen, Screen::kIBANTag, kLoanIBAN);
        enter(*screen, Screen::kAmountTag, "5000000");
        enter(*screen, Screen::kTokenTag, "615203");
        // With no payment identifier, "-" is sent in its place, and the token goes as the fifth
        // field with no type after it.
        network->expect(request("lon j1 " + kLoanIBAN + " 5000000 - 615203"),
                        ScriptedReply::ok("lon1acc.wrongpassword"));
        tapSend(*screen);
        driver.runUntilIdle();
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, text("acc.wrongpassword"));
        // Dismissing the refusal leaves the payment screen on top with its values kept.
        driver.tapAlertButton(0);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.visibleScreen(), screen);
        EXPECT_EQ(screen->tokenpassword(), "615203") << "the values stay for another try";
    }
    for (const bool sendSMS : {false, true}) {
        SCOPED_TRACE(sendSMS);
        // Each round makes its own recorder before the screen is shown, so last() only sees a
        // composer opened in that round.
        RecordingMessageComposers composers;
        auto screen = show();
        ASSERT_TRUE(screen);
        enter(*screen, Screen::kIBANTag, kLoanIBAN);
        enter(*screen, Screen::kAmountTag, "5000000");
        enter(*screen, Screen::kPasswordTag, "7391");
        network->expect(request("lon j1 " + kLoanIBAN + " 5000000 - 7391"), ScriptedReply::ok(kPaid));
        tapSend(*screen);
        driver.runUntilIdle();
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        // A paid loan's alert offers "OK" and "send SMS", in that order, so button 1 is the SMS.
        EXPECT_EQ(alert->buttonTitles,
                  (std::vector<std::string>{text("APPLICATION_UI_OK"), text("APPLICATION_UI_SENDSMS")}));
        driver.tapAlertButton(sendSMS ? 1 : 0);
        driver.advance(platform::kPushTransitionDuration);
        if (sendSMS) {
            ASSERT_TRUE(composers.last());
            // The composer's body is the screen's smsContent as it stands.
            EXPECT_EQ(composers.last()->body(), screen->smsContent());
            composers.finish(platform::MessageComposeResult::Sent);
            driver.advance(platform::kPushTransitionDuration);
        }
        // Either way, after the confirmation only the opener is left on the stack.
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKAccountServicesViewController"});
    }
    // A count of zero shows that every scripted request was sent.
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

} // namespace
} // namespace other_bank_loan_one_stage_test
