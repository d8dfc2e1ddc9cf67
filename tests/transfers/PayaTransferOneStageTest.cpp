// The interbank transfer by IBAN on one screen: made by its class name, its checks (the IBAN's check
// digits among them), what "tn5" carries without an inquiry, and its receipt, which names no owner.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAccountRules.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKPayaTransferOneStageViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paya_transfer_one_stage_test {
namespace {

using Screen = BKPayaTransferOneStageViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldWithTag;

// Tests the one-screen IBAN transfer, built through the screen catalog by class name, where the
// password goes with the transfer and no inquiry comes first. The fixture stores one rial account
// with code "j1". show() opens the screen, picks that account unless told not to, and lays out the
// table so fields can be found by tag. Here the check digits are tested, so the IBAN constants are
// built with the mod-97 helpers and checked before the cases. A send ends either in an alert that
// keeps the values or in a pushed receipt.
const std::string kSaraRial = "0100123456000";

// The 24 digits of the IBAN whose other 22 are `body`, with the check digits the mod-97 rule asks.
std::string withCheckDigits(const std::string& body) {
    // The check pair is 98 minus ibanMod97(body), left-padded to two digits. A remainder of 95
    // gives "03", and one of 1 gives "97".
    return padLeftWithZeros(std::to_string(98 - ibanMod97(body)), 2) + body;
}
// The 22-digit body plus the pair makes the 24 digits the length check wants.
const std::string kOtherIBAN = withCheckDigits("0170000000987654321000");
// Ends with Sara's account number.
const std::string kSaraIBAN = withCheckDigits("017000000" + kSaraRial);
// Sara's number again, behind check digits that fail the rule.
const std::string kWrongSaraIBAN = (kSaraIBAN.substr(0, 2) == "00" ? "01" : "00") + kSaraIBAN.substr(2);

std::string text(const char* key) {
    return BKLocalizedString(key);
}

class PayaTransferOneStageTest : public ScreenTest {
protected:
    PayaTransferOneStageTest() {
        // The shared utility must use this app's store before the screen loads accounts. A failed
        // save is reported with the store's error.
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber(kSaraRial);
        row->setAccountcode("j1");
        row->setName("01");
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
    }

    std::shared_ptr<Screen> show(bool chooseAccount = true) {
        auto screen =
            std::dynamic_pointer_cast<Screen>(BKScreenCatalog::make("BKPayaTransferOneStageViewController"));
        EXPECT_TRUE(screen) << "made by its class name";
        if (!screen)
            return nullptr;
        driver.showScreen(screen);
        if (chooseAccount)
            driver.tapRow(screen->tableView(), {Screen::kAccountSection, 0});
        // Laying out here makes the field cells exist, so textFieldWithTag and
        // cellForRowAtIndexPath find them without another pass.
        screen->tableView()->layoutIfNeeded();
        return screen;
    }
    static void enter(Screen& screen, Screen::FieldTag tag, const std::string& value) {
        auto target = textFieldWithTag(screen, tag);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }
    void tapSend(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kSendSection, 0}); }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(PayaTransferOneStageTest, ChecksJoinEveryFailureInOrder) {
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterPassword = text("APPLICATION_UI_PLEASEENTERTOKENORPASSWORD");
    const std::string passwordLength = text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string enterIBAN = text("APPLICATION_UI_PLEASEENTERDESTINATIONSHEBA");
    const std::string ibanLength = text("APPLICATION_UI_DESTINATIONSHEBALENGTH");
    const std::string wrongIBAN = text("APPLICATION_UI_IBANNOTCORRECT");
    const std::string sameAccount = text("APPLICATION_UI_SAMEACC");
    const auto refused = [](std::string_view character) { return BKScreeningRefusal(character); };
    // The constants are checked first, so no case can pass or fail because of a bad constant.
    ASSERT_TRUE(isIBANValid(kOtherIBAN));
    ASSERT_TRUE(isIBANValid(kSaraIBAN));
    ASSERT_FALSE(isIBANValid(kWrongSaraIBAN));
    struct Case {
        bool chooseAccount;
        std::string password;
        std::string amount;
        std::string iban;
        std::string paymentId;
        std::string failures;
    };
    // The order is account, password, amount, IBAN, payment id. A three-character password gives
    // the length message. Failing check digits give only the wrong-IBAN message, even with the
    // account's digits at the end, so the same-account test runs only after the check digits pass.
    // The last case has the account chosen, so its four messages do not include the account one.
    const std::vector<Case> cases = {
        // An empty form: four messages, in this order.
        {false, "", "", "", "", chooseAccount + "\n" + enterPassword + "\n" + enterAmount + "\n" + enterIBAN},
        {true, "7391", "5000000", kOtherIBAN, "", ""},
        {true, "739", "5000000", kOtherIBAN, "", passwordLength},
        {true, "7391", "0123", kOtherIBAN, "", text("APPLICATION_UI_AMOUNTNOTZERO")},
        {true, "7391", "5000000", kOtherIBAN.substr(1), "", ibanLength},
        // Wrong check digits: no same-account test.
        {true, "7391", "5000000", kWrongSaraIBAN, "", wrongIBAN},
        {true, "7391", "5000000", kSaraIBAN, "", sameAccount},
        {false, "7391", "5000000", kSaraIBAN, "", chooseAccount},
        {true, "7391", "5000000", kOtherIBAN, "INV 2041", refused(" ")},
        {true, "", "", kWrongSaraIBAN, "a/b",
         enterPassword + "\n" + enterAmount + "\n" + wrongIBAN + "\n" + refused("/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + " " + c.amount + " to " + c.iban + " id " + c.paymentId);
        auto screen = show(c.chooseAccount);
        ASSERT_TRUE(screen);
        enter(*screen, Screen::kPasswordTag, c.password);
        enter(*screen, Screen::kAmountTag, c.amount);
        enter(*screen, Screen::kIBANTag, c.iban);
        enter(*screen, Screen::kPaymentIdTag, c.paymentId);
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }
}

TEST_F(PayaTransferOneStageTest, TheRowsAndAPasswordOfFourCharacters) {
    auto screen = show();
    ASSERT_TRUE(screen);
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    // There are four field rows, and each field's tag is also its row in that section, as the IBAN
    // and password lookups rely on.
    ASSERT_EQ(table->numberOfRowsInSection(Screen::kFieldSection), 4);
    auto iban = std::dynamic_pointer_cast<BKTextFieldCell>(
        table->cellForRowAtIndexPath({Screen::kFieldSection, Screen::kIBANTag}));
    ASSERT_TRUE(iban);
    EXPECT_FALSE(iban->customTextLabel2()) << "the IBAN shows its \"IR\" itself";
    auto password = textFieldWithTag(*screen, Screen::kPasswordTag);
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSecureTextEntry());
    // Typing goes key by key after the row is tapped, so the four-character limit applies per key:
    // insertText returns false for a fifth and the text stays "7391".
    driver.tapRow(table, {Screen::kFieldSection, Screen::kPasswordTag});
    driver.type("7391");
    EXPECT_FALSE(password->insertText("5")) << "a fifth character is refused";
    EXPECT_EQ(screen->accountpassword(), "7391");
    EXPECT_EQ(password->text(), "7391");
}

// No inquiry: "tn5" goes at once with the password, no token type and no owner; the receipt shows no
// owner and the moment of display.
TEST_F(PayaTransferOneStageTest, TheTransferGoesAtOnceAndItsReceiptNamesNoOwner) {
    auto screen = show();
    ASSERT_TRUE(screen);
    enter(*screen, Screen::kPasswordTag, "7391");
    enter(*screen, Screen::kIBANTag, kOtherIBAN);
    enter(*screen, Screen::kAmountTag, "5000000");
    // An empty payment id goes as "-" and the password comes last. No token type or owner name is
    // sent.
    network->expect(request("tn5 j1 " + kOtherIBAN + " 5000000 - 7391"),
                    ScriptedReply::ok("tn51tn.token.wrong"));
    tapSend(*screen);
    driver.runUntilIdle();
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    // An error reply shows its key's localized text. The screen stays and keeps its values, so the
    // second send repeats the same request.
    EXPECT_EQ(alert->message, text("tn.token.wrong"));
    driver.tapAlertButton(0);
    EXPECT_EQ(screen->destinationSHEBA(), kOtherIBAN) << "the values stay for another attempt";

    network->expect(request("tn5 j1 " + kOtherIBAN + " 5000000 - 7391"),
                    ScriptedReply::ok(
                        "tn50|" + *test_bank::packMarkedDigitPairs(kOtherIBAN + "604211" + "5000000") + "|"));
    tapSend(*screen);
    driver.runUntilIdle();
    driver.advance(platform::kPushTransitionDuration);
    auto receipt = std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << "the receipt is on top";
    // The source is the chosen account, and the destination is the IBAN with "IR" added. No owner
    // or time is given, so the owner row shows "-".
    EXPECT_EQ(receipt->source(), kSaraRial);
    EXPECT_EQ(receipt->destination(), "IR" + kOtherIBAN);
    EXPECT_FALSE(receipt->ownerName());
    EXPECT_FALSE(receipt->time());
    EXPECT_EQ(receipt->traceNo(), "604211");
    EXPECT_EQ(receipt->destTransferType(), BKTransferReceiptTableViewController::kIBAN);
    receipt->tableView()->layoutIfNeeded();
    auto owner = std::dynamic_pointer_cast<BKTextFieldCell>(
        receipt->tableView()->cellForRowAtIndexPath({0, BKTransferReceiptTableViewController::kOwnerRow}));
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->textValue()->text(), "-");
    ASSERT_TRUE(receipt->smsContent());
    // The receipt's SMS text is the one the screen built.
    EXPECT_EQ(*receipt->smsContent(), screen->smsContent());
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

} // namespace
} // namespace paya_transfer_one_stage_test
