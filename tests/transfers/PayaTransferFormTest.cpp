// The first form of an interbank transfer by IBAN: its rows, the checks and the screening before "tn6"
// goes, the IBAN shown in groups and kept bare, the saved IBANs, and what the form does with the
// server's answer.
#include "tests/ui/ScreenTestSupport.h"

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
#include "testing/ShippedStrings.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKPayaTransferConfirmation.h"
#include "transfers/BKPayaTransferViewController.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paya_transfer_form_test {
namespace {

using Screen = BKPayaTransferViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldWithTag;

// Drives the IBAN transfer form as the account menu opens it from the storyboard, fills its fields
// by paste or key by key, and reads back the joined check messages, the bare IBAN and the network
// requests. The fixture stores one rial account with code "j1" and registers a recording screen
// under the confirmation's storyboard identifier. show() then opens the form and taps the account
// row unless told not to. Each test opens its own form. The inquiry tests script one reply per
// expected "tn6" request and compare what the recording confirmation received, so the reply, not
// the typed values, decides the confirmation.
const std::string kSaraRial = "0100123456000";
// Another bank's IBAN, and one that ends with Sara's account number. The form leaves check digits to
// the server, so neither needs valid ones.
const std::string kOtherIBAN = "120170000000987654321000";
// Twelve prefix digits plus the account number without its first digit (13 - 1 = 12) make 24
// digits. The IBAN therefore ends with the account's last twelve digits and trips the same-account
// check.
const std::string kSaraIBAN = "990170000000" + kSaraRial.substr(1);

// Expected messages come from the same lookup the screens use, so the tests hold in whichever
// string table is loaded.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

// `digits` with each ASCII digit as the Persian one (U+06F0 to U+06F9) a Persian keyboard types.
std::string persianIBANDigits(std::string_view digits) {
    std::string persian;
    for (char digit : digits)
        persian += std::string{'\xDB', static_cast<char>('\xB0' + (digit - '0'))};
    return persian;
}

// The confirmation screen as the form meets it: it keeps what it was handed.
class RecordingConfirmation : public BKTableViewController, public BKPayaTransferConfirmationScreen {
public:
    std::string className() const override { return "RecordingConfirmation"; }
    // Keeps only the last values handed over. received stays empty if the form pushes this screen
    // without setting them, and the inquiry test asserts against that.
    void setConfirmation(BKPayaTransferConfirmation values) override { received = std::move(values); }
    std::optional<BKPayaTransferConfirmation> received;
};

// A registered English customer with one rial account, the form as the account menu opens it and a
// recording confirmation screen.
class PayaTransferFormTest : public ScreenTest {
protected:
    // The shared utility must see this app's store before any screen reads accounts. The
    // confirmation identifier is registered in every language before show() so that the push lands
    // on RecordingConfirmation.
    PayaTransferFormTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        platform::Storyboard::registerScreenInAllLanguages("payaTransferStepTwoViewController", [] {
            return platform::ViewController::make<RecordingConfirmation>();
        });
        // The code "j1" is what every expected request carries right after the command.
        storeAccount(kSaraRial, "j1", "01");
    }

    void storeAccount(const std::string& number, const std::string& code, const std::string& name) {
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName(name);
        platform::Error error;
        // A failed save would leave the form with no account to choose, so the test stops here and
        // prints the store's error.
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    std::shared_ptr<Screen> show(bool chooseAccount = true) {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier("payatransferViewController");
        // A storyboard entry of another class gives a null cast, and the failure message names the
        // class that was built instead.
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (!screen)
            return nullptr;
        driver.showScreen(screen);
        // Tapping the first row of the account section picks the only stored account. Cases
        // passing false leave it unchosen to get the choose-account message.
        if (chooseAccount)
            driver.tapRow(screen->tableView(), {Screen::kAccountSection, 0});
        return screen;
    }

    static std::shared_ptr<platform::TableViewCell> cellAt(Screen& screen, platform::IndexPath indexPath) {
        // Laying out first means cellForRowAtIndexPath returns the row's cell rather than none.
        screen.tableView()->layoutIfNeeded();
        return screen.tableView()->cellForRowAtIndexPath(indexPath);
    }
    static std::shared_ptr<BKTextFieldCell> fieldCell(Screen& screen, Screen::FieldTag tag) {
        // The IBAN sits alone in its own section. Any other tag t sits at row t - 1 of the amount
        // section, so the tags there count from 1.
        const platform::IndexPath path = tag == Screen::kIBANTag
                                             ? platform::IndexPath{Screen::kIBANSection, 0}
                                             : platform::IndexPath{Screen::kAmountSection, tag - 1};
        return std::dynamic_pointer_cast<BKTextFieldCell>(cellAt(screen, path));
    }

    // Pastes `value` over the field's text (testing_support::pasteText).
    static void enter(Screen& screen, Screen::FieldTag tag, const std::string& value) {
        auto target = textFieldWithTag(screen, tag);
        ASSERT_TRUE(target);
        // Pasting replaces the whole text in one edit, so the form sees the value as a user would
        // paste it, grouping spaces included.
        testing_support::pasteText(*target, value);
    }

    void tapSend(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kSendSection, 0}); }

    void expectAlert(const char* titleKey, const std::string& message) {
        const auto alert = driver.visibleAlert();
        // Stops the test when no alert is up, since the comparisons and the button tap below need
        // one.
        ASSERT_TRUE(alert) << "no alert; expected " << message;
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->message, message);
        // Every alert here has one OK button. Tapping it dismisses the alert, so the next step
        // starts with none showing.
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
    }

    // A fresh app for each test gives it its own store, with only the fixture's account in it.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(PayaTransferFormTest, TheRowsAndTheirLook) {
    auto screen = show();
    ASSERT_TRUE(screen);
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 4);
    // Section 0 has a 50-point header and each of the other three a 2-point one.
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), 50);
    for (const int section : {1, 2, 3})
        EXPECT_EQ(table->rectForHeaderInSection(section).height(), 2) << section;
    auto iban = fieldCell(*screen, Screen::kIBANTag);
    ASSERT_TRUE(iban);
    EXPECT_EQ(iban->reuseIdentifier(), fieldCell(*screen, Screen::kPaymentIdTag)->reuseIdentifier())
        << "the IBAN's row is one of the form's rows";
    EXPECT_FALSE(iban->customTextLabel2()) << "the IBAN shows its \"IR\" itself";
    EXPECT_EQ(iban->customTextLabel()->text(), text("APPLICATION_UI_DESTINATIONSHEBA"));
    // The IBAN and the amount use an ASCII number pad. The optional payment id uses the default
    // keyboard because it may hold letters and a dash, as in "INV-2041".
    EXPECT_EQ(iban->textValue()->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
    auto paymentId = fieldCell(*screen, Screen::kPaymentIdTag);
    ASSERT_TRUE(paymentId);
    EXPECT_EQ(paymentId->customTextLabel()->text(), text("APPLICATION_UI_SETTLEMENTID"));
    EXPECT_EQ(paymentId->textValue()->placeholder(), text("APPLICATION_UI_OPTIONAL"));
    EXPECT_EQ(paymentId->textValue()->keyboardType(), platform::KeyboardType::Default);
    EXPECT_EQ(textFieldWithTag(*screen, Screen::kAmountTag)->keyboardType(),
              platform::KeyboardType::ASCIICapableNumberPad);
    EXPECT_EQ(cellAt(*screen, {Screen::kSendSection, 0})->textLabel()->text(),
              text("APPLICATION_UI_SENDDATA"));
    EXPECT_EQ(screen->title(), text("BKPayaTransferViewController_Title"));
}

TEST_F(PayaTransferFormTest, ChecksJoinEveryFailureInOrder) {
    // Failures are joined with newlines in a fixed order: account, amount, IBAN, then payment-id
    // screening. Each case lists only the messages it should produce.
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string notZero = text("APPLICATION_UI_AMOUNTNOTZERO");
    const std::string tooLong = text("APPLICATION_UI_AMOUNTLENGTH");
    const std::string enterIBAN = text("APPLICATION_UI_PLEASEENTERDESTINATIONSHEBA");
    const std::string ibanLength = text("APPLICATION_UI_DESTINATIONSHEBALENGTH");
    const std::string sameAccount = text("APPLICATION_UI_SAMEACC");
    const auto refused = [](std::string_view character) { return BKScreeningRefusal(character); };
    struct Case {
        bool chooseAccount;
        std::string amount;
        std::string iban;
        std::string paymentId;
        std::string failures;
    };
    // The amounts show the limits: a leading zero gives the not-zero message, 16 digits also
    // exceed the length, and 15 digits pass. IBANs of 23 or 25 digits get only the length message
    // even though they end with the account's digits, so the same-account check runs only on 24
    // digits. A space or a slash in the payment id is refused; a dash is not.
    const std::vector<Case> cases = {
        {false, "", "", "", chooseAccount + "\n" + enterAmount + "\n" + enterIBAN},
        {true, "5000000", kOtherIBAN, "", ""},
        // The check digits are the server's to test.
        {true, "5000000", "00" + kOtherIBAN.substr(2), "", ""},
        {true, "0123", kOtherIBAN, "", notZero},
        {true, "0123456789012345", kOtherIBAN, "", notZero + "\n" + tooLong},
        {true, "123456789012345", kOtherIBAN, "", ""},
        // 23 and 25 digits, Sara's number at their end: the length alone.
        {true, "5000000", kSaraIBAN.substr(1), "", ibanLength},
        {true, "5000000", "9" + kSaraIBAN, "", ibanLength},
        {true, "5000000", kSaraIBAN, "", sameAccount},
        {false, "5000000", kSaraIBAN, "", chooseAccount},
        {true, "5000000", kOtherIBAN, "INV-2041", ""},
        {true, "5000000", kOtherIBAN, "INV 2041", refused(" ")},
        {true, "5000000", kOtherIBAN, "INV/2041", refused("/")},
        {true, "", kSaraIBAN, "a b", enterAmount + "\n" + sameAccount + "\n" + refused(" ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount + " to " + c.iban + " id " + c.paymentId);
        // A new form for each case, so no value or chosen account carries over from the previous
        // one.
        auto screen = show(c.chooseAccount);
        ASSERT_TRUE(screen);
        enter(*screen, Screen::kAmountTag, c.amount);
        enter(*screen, Screen::kIBANTag, c.iban);
        enter(*screen, Screen::kPaymentIdTag, c.paymentId);
        // failedChecks() is read directly rather than through send, so no alert or request is
        // involved.
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }
}

TEST_F(PayaTransferFormTest, FailedChecksShowOneAlertAndNothingGoes) {
    auto screen = show();
    ASSERT_TRUE(screen);
    enter(*screen, Screen::kAmountTag, "5000000");
    enter(*screen, Screen::kIBANTag, kOtherIBAN);
    enter(*screen, Screen::kPaymentIdTag, "INV/2041");
    // With a refused payment id, send must stop at the alert: no transfer service is made and the
    // scripted network sees no transfer.
    tapSend(*screen);
    expectAlert("APPLICATION_UI_ATTENTION1", BKScreeningRefusal("/"));
    EXPECT_FALSE(screen->transferBetweenBankService());
    EXPECT_EQ(network->transferCount(), 0u);
}

// As a printed IBAN, however it is typed: "IR", the two check digits, then groups of four; the "IR" goes
// with the last digit deleted.
TEST_F(PayaTransferFormTest, TheIBANIsShownAsPrintedAndKeptBare) {
    auto screen = show();
    ASSERT_TRUE(screen);
    enter(*screen, Screen::kAmountTag, "5000000");
    auto iban = textFieldWithTag(*screen, Screen::kIBANTag);
    ASSERT_TRUE(iban);
    // Typed key by key, past the 24 digits: nothing is capped while typing.
    testing_support::appendKeys(*iban, kOtherIBAN + "5");
    // The 25 digits are grouped as IR, the two check digits, then fours: 12, 0170 0000 0098 7654
    // 3210, and a short last group 005.
    EXPECT_EQ(iban->text(), "IR12 0170 0000 0098 7654 3210 005");
    // The bare value keeps all 25 digits, so the overflow is reported by the length check, not by
    // the field.
    EXPECT_EQ(screen->destinationSHEBA(), kOtherIBAN + "5");
    EXPECT_EQ(screen->failedChecks(), text("APPLICATION_UI_DESTINATIONSHEBALENGTH"));
    // Pasted groups of four lose their spaces and are regrouped the same way, giving back the
    // 24-digit IBAN.
    enter(*screen, Screen::kIBANTag, "1201 7000 0000 9876 5432 1000");
    EXPECT_EQ(iban->text(), "IR12 0170 0000 0098 7654 3210 00");
    EXPECT_EQ(screen->destinationSHEBA(), kOtherIBAN);
    enter(*screen, Screen::kIBANTag, "");
    // From an empty field, the first digit already brings in the "IR". Deleting that digit removes
    // the "IR" with it, so both the field and the bare value end empty.
    testing_support::appendKeys(*iban, "1");
    EXPECT_EQ(iban->text(), "IR1");
    iban->deleteBackward();
    EXPECT_EQ(iban->text(), "");
    EXPECT_EQ(screen->destinationSHEBA(), "");
}

TEST_F(PayaTransferFormTest, TheSavedIBANsAreOfferedAndTheirBlanksDropped) {
    auto screen = show();
    ASSERT_TRUE(screen);
    const auto iban = textFieldWithTag(*screen, Screen::kIBANTag);
    ASSERT_TRUE(iban);
    // Tapping the IBAN field opens the saved-entry list modally instead of editing. Advancing by
    // the modal duration lets the presentation finish before it is inspected.
    driver.tap(iban);
    driver.advance(platform::kModalTransitionDuration);
    auto navigation =
        std::dynamic_pointer_cast<platform::NavigationController>(screen->presentedViewController());
    ASSERT_TRUE(navigation);
    auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController());
    ASSERT_TRUE(list) << "the saved-entry list opens";
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeIBAN);
    // The list is bound to the form's own IBAN field and to the IBAN kind of saved entries, so a
    // pick writes back into that field.
    EXPECT_EQ(list->textField(), iban);
    // Calls the delegate as the list does when an entry is picked. The grouped string comes back
    // bare, and the form marks that it is leaving the list.
    list->delegate()->searchTableViewControllerWithString(*list, "1201 7000 0000 9876 5432 1000");
    EXPECT_EQ(screen->destinationSHEBA(), kOtherIBAN);
    EXPECT_TRUE(screen->leavingSearchTable());
}

TEST_F(PayaTransferFormTest, TheInquiryHandsTheServersTransferToTheConfirmation) {
    // The server books Sara's account, another IBAN and amount than were typed.
    const std::string bookedIBAN = "330170000000123123123000";
    // The account, the booked IBAN and the amount are packed with the test bank's helpers, then
    // joined by "|" with an owner name, the payment id and the case's tail.
    const auto reply = [&](const std::string& confirmation) {
        return "tn60tn6.a|x|" + *test_bank::packMarkedDigitPairs(kSaraRial) + "|" +
               *test_bank::packDigitPairs(bookedIBAN) + "|" + *test_bank::packMarkedDigitPairs("4999000") +
               "|Reza Karimi|INV-2041" + confirmation;
    };
    struct Case {
        std::string confirmation;
        std::string tokenOrPin;
        std::optional<std::vector<std::string>> tokenArray;
    };
    // The tail sets the token fields. "|1|0|05,01|" gives tokenOrPin "1" and the codes 05 and 01;
    // "|0|0|" gives "0" and no list; a lone "|" leaves tokenOrPin empty and gives no list.
    const std::vector<Case> cases = {
        {"|1|0|05,01|", "1", std::vector<std::string>{"05", "01"}},
        {"|0|0|", "0", std::nullopt},
        {"|", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmation);
        auto screen = show();
        ASSERT_TRUE(screen);
        enter(*screen, Screen::kIBANTag, kOtherIBAN);
        enter(*screen, Screen::kAmountTag, "5000000");
        enter(*screen, Screen::kPaymentIdTag, "INV-2041");
        // The request is the account code, the bare IBAN, the amount's digits and the payment id,
        // separated by spaces. The unmet-expectation count after the loop shows that each case's
        // request came.
        network->expect(request("tn6 j1 " + kOtherIBAN + " 5000000 INV-2041"),
                        ScriptedReply::ok(reply(c.confirmation)));
        tapSend(*screen);
        driver.runUntilIdle();
        // The reply is handled on the run loop, and the push then needs its transition time before
        // the visible screen is read.
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert()) << (driver.visibleAlert() ? driver.visibleAlert()->message : "");
        auto confirmation = std::dynamic_pointer_cast<RecordingConfirmation>(driver.visibleScreen());
        ASSERT_TRUE(confirmation) << "the confirmation is pushed";
        ASSERT_TRUE(confirmation->received);
        BKPayaTransferConfirmation expected;
        // The IBAN and the amount follow the server's booked values, 4999000 rather than the typed
        // 5000000. The IBAN gains its "IR" prefix in the confirmation.
        expected.destinationSHEBA = "IR" + bookedIBAN;
        expected.paymentid = "INV-2041";
        expected.amount = BKAmount::fromDigits("4999000").value();
        expected.accountNo = kSaraRial;
        expected.AccountCode = "j1";
        expected.customerName = "Reza Karimi";
        expected.tokenOrPin = c.tokenOrPin;
        expected.tokenArray = c.tokenArray;
        EXPECT_EQ(*confirmation->received, expected);
    }
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

TEST_F(PayaTransferFormTest, AServerTextLeavesTheFormAsItWas) {
    auto screen = show();
    ASSERT_TRUE(screen);
    enter(*screen, Screen::kIBANTag, kOtherIBAN);
    enter(*screen, Screen::kAmountTag, "5000000");
    // No payment identifier goes as "-".
    network->expect(request("tn6 j1 " + kOtherIBAN + " 5000000 -"), ScriptedReply::ok("tn61tn.dest.unknown"));
    tapSend(*screen);
    driver.runUntilIdle();
    // The key from the reply is shown as the alert message through the string tables, under the
    // plain attention title rather than the one for failed checks.
    expectAlert("APPLICATION_UI_ATTENTION", text("tn.dest.unknown"));
    // Only the form stays on the stack and its values survive, with the amount still shown with
    // thousands separators, so another send can follow.
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPayaTransferViewController"});
    EXPECT_EQ(screen->destinationSHEBA(), kOtherIBAN);
    EXPECT_EQ(textFieldWithTag(*screen, Screen::kAmountTag)->text(), "5,000,000");
}

// An IBAN pasted in Persian digits is read as the IBAN it names and goes to the bank as ASCII digits,
// not refused as text a request cannot carry.
TEST_F(PayaTransferFormTest, PersianDigitsInTheIBANGoAsAsciiDigits) {
    auto screen = show();
    ASSERT_TRUE(screen);
    // Each of the 24 digits arrives as a two-byte Persian digit.
    enter(*screen, Screen::kIBANTag, persianIBANDigits(kOtherIBAN));
    enter(*screen, Screen::kAmountTag, "5000000");
    // No check fails, so the Persian digits count as digits for the length and are not screened
    // out as refused characters.
    EXPECT_EQ(screen->failedChecks(), "");
    // The request carries the same ASCII IBAN that an ASCII paste would send.
    network->expect(request("tn6 j1 " + kOtherIBAN + " 5000000 -"), ScriptedReply::ok("tn61tn.dest.unknown"));
    tapSend(*screen);
    driver.runUntilIdle();
    expectAlert("APPLICATION_UI_ATTENTION", text("tn.dest.unknown"));
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// Every text the three IBAN screens show or tell is in both shipped string tables, the bank names of
// the local bank's IBANs among them.
TEST(PayaTransferStringsTest, EveryKeyIsInBothTables) {
    // Keys of the form, the confirmation and the one-stage screen, their check messages, and the
    // server and title keys those screens show. Each key must be present and non-empty.
    const std::vector<std::string> keys = {"BKPayaTransferViewController_Title",
                                           "BKPayaTransferViewController",
                                           "BKPayaTransferStepTwoViewController_Title",
                                           "BKPayaTransferStepTwoViewController",
                                           "BKPayaTransferOneStageViewController_Title",
                                           "BKPayaTransferOneStageViewController",
                                           "APPLICATION_UI_FILLBELOWFIELDS",
                                           "APPLICATION_UI_DESTINATIONSHEBA",
                                           "APPLICATION_UI_SETTLEMENTID",
                                           "APPLICATION_UI_OPTIONAL",
                                           "APPLICATION_UI_PLEASEENTERDESTINATIONSHEBA",
                                           "APPLICATION_UI_DESTINATIONSHEBALENGTH",
                                           "APPLICATION_UI_IBANNOTCORRECT",
                                           "APPLICATION_UI_SAMEACC",
                                           "APPLICATION_UI_PLEASEENTERTOKENORPASSWORD",
                                           "tn6.a",
                                           "tn5.a.bal",
                                           "090.title",
                                           "099.title"};
    // Both the Persian and the English tables are read from the resources directory given at
    // build. A key missing or blank in either one fails with its language and key named.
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
} // namespace paya_transfer_form_test
