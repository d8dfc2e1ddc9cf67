// The cardless withdrawal form: its checks (one card-chain failure and the mobile chain), the mobile
// field, the contacts on both pickers, what goes out with "wpa" and what the form does with the answer.
#include "tests/ui/AmountFieldInputs.h"
#include "tests/ui/ScreenTestSupport.h"

#include "cards/BKATMTicketReceiptViewController.h"
#include "cards/BKATMTicketViewController.h"
#include "cards/BKTicketATMService.h"
#include "core/BKAmount.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"
#include "platform/services/ContactsPicker.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/ActionSheet.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace atm_ticket_form_test {
namespace {

using Form = BKATMTicketViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldWithTag;

// A 16-digit card that the card chain accepts in the failure table. A card of the same length with
// other leading digits draws the other-bank message instead. Most tests send this card as the
// source.
constexpr const char* kOwnCard = "6045551012345670";

// Looks up a localized string by key, so expected messages come from the same table the form reads
// and hold in whatever language it holds.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

// Fixture over ScreenTest, whose driver, network and env members the helpers below use to show the
// form, tap and type, script server replies and place files.
class ATMTicketFormTest : public ScreenTest {
protected:
    // Builds the form from the English storyboard by identifier. It uses EXPECT_TRUE because
    // gtest's fatal asserts only work in functions returning void. A failure names the class that
    // did come out, or "nothing", and null is returned, so every caller asserts the result before
    // using it.
    std::shared_ptr<Form> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(Form::kIdentifier));
        auto form = std::dynamic_pointer_cast<Form>(made);
        EXPECT_TRUE(form) << (made ? made->className() : "nothing");
        if (form)
            driver.showScreen(form);
        return form;
    }

    // Pastes `value` over the field's text (testing_support::pasteText).
    static void enter(Form& form, Form::FieldTag tag, const std::string& value) {
        // A fatal failure here only returns from this helper. The calling test runs on, so a
        // missing field shows up as further failures rather than a stop.
        auto target = textFieldWithTag(form, tag);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }

    // Each field's text is replaced, not appended to, so a loop calling this on one form starts
    // each case from exactly these four values. An empty string clears a field.
    static void fill(Form& form, const std::string& card, const std::string& password,
                     const std::string& amount, const std::string& mobile) {
        enter(form, Form::kCardTag, card);
        enter(form, Form::kPasswordTag, password);
        enter(form, Form::kAmountTag, amount);
        enter(form, Form::kMobileTag, mobile);
    }

    // Copies the current device profile and changes only its system version. The contacts tests
    // use "8.4" for the path that keeps the address-book picker, and "9.0" and "10.3" for the path
    // that does not.
    void useSystemVersion(const std::string& version) {
        auto device = platform::DeviceProfile::current();
        device.systemVersion = version;
        platform::DeviceProfile::setCurrent(device);
    }

    // The temporary stream closes at the end of the statement, so the whole file is written before
    // any picker reads it. Each call replaces the previous contacts.
    void writeContacts(const std::string& vcards) {
        std::ofstream(env.dataFolder() / "Contacts.vcf") << vcards;
    }

    // Taps the contacts row and then the contact's name in the picker.
    void pickContact(Form& form, const std::string& name) {
        // Both system-version paths must present a ContactsPicker here. The first wait lets it
        // appear. The second lets it leave after the name is tapped, so a following sheet or alert
        // is the visible one.
        driver.tapRow(form.tableView(), {Form::kMobileSection, Form::kContactsRow});
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_TRUE(std::dynamic_pointer_cast<platform::ContactsPicker>(form.presentedViewController()));
        driver.tapText(name);
        driver.advance(platform::kModalTransitionDuration);
    }

    // Runs no pending work. A local refusal shows at once, but callers that expect a server reply
    // call runUntilIdle themselves.
    void tapSend(Form& form) { driver.tapRow(form.tableView(), {Form::kSendSection, 0}); }

    // The request line as the script expects it: "wpa", then card, password, amount digits and
    // mobile, separated by single spaces.
    static std::string wpaRequest(const std::string& fields) { return request("wpa " + fields); }

    // Taps the only button after checking it, so the next expectation sees the form or the next
    // alert. Local refusals come under ATTENTION1 and server texts under ATTENTION.
    void expectAlert(const char* titleKey, const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "no alert; expected " << message;
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->message, message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
    }
};

// failedChecks returns the empty string when everything passes. 75000 / 50000 leaves 25000, so it
// fails the step. "050000" and "0" both give the not-zero message. Sixteen digits give the length
// message, while fifteen can still pass. 4294967296 / 50000 leaves 17296, so it fails the step,
// while 4295000000 is 85900 × 50000 and passes.
TEST_F(ATMTicketFormTest, TheAmountGoesInStepsOf50000JudgedWithoutAThrowingParse) {
    const std::string step = text("APPLICATION_UI_ATM_AMOUNT");
    // Each case pairs an amount with the whole failure text. Card, password and mobile are valid
    // in every case, so only the amount can fail.
    const struct {
        const char* amount;
        std::string failure;
    } cases[] = {
        {"50000", ""},
        {"49999", step},
        {"75000", step},
        {"100000", ""},
        {"", text("APPLICATION_UI_PLEASEENTERAMOUNT")},
        {"050000", text("APPLICATION_UI_AMOUNTNOTZERO")},
        {"0", text("APPLICATION_UI_AMOUNTNOTZERO")},
        {"1000000000000000", text("APPLICATION_UI_AMOUNTLENGTH")},
        // Beyond 32 bits the size test takes the largest 32-bit value and the step test the full value.
        {"999999999950000", ""},
        {"123456789012345", step},
        {"4295000000", ""}, // a multiple that a wrapped 32-bit value would make 32704
        {"4294967296", step},
        // A letter among the digits makes no number, whatever digits lead.
        {"50000x", BKLocalizedString(kBKAmountNotANumberKey)},
        {"4999x0", BKLocalizedString(kBKAmountNotANumberKey)},
    };
    auto form = show();
    ASSERT_TRUE(form);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // One form serves all cases. fill replaces every field, so nothing carries over from the
        // previous amount.
        fill(*form, kOwnCard, "84625", c.amount, "09121110001");
        EXPECT_EQ(form->failedChecks(), c.failure);
    }
}

// The amount typed into or pasted: a paste that is not a number is refused and nothing goes, while typed
// keys the number pad lacks never reach the form; Persian digits and separators are read and the request
// carries the ASCII digits. ATMs pay out whole steps of 50000, so the
// numbers taken end in ",000,000".
TEST_F(ATMTicketFormTest, TheAmountSendsDigitsOnlyAndRefusesTheRest) {
    using testing_support::AmountEntry;
    // amountInputs gives each input's text plus either the digits that must be sent when it is
    // taken or the key of its refusal message.
    for (const auto entry : {AmountEntry::Typed, AmountEntry::Pasted}) {
        for (const auto& input :
             testing_support::amountInputs(entry, "APPLICATION_UI_AMOUNTLENGTH", ",000,000")) {
            SCOPED_TRACE(std::string(testing_support::entryName(entry)) + " \"" + input.text + "\"");
            // The optional holds a PlainNumberPad only while a typed entry is tested, and it is
            // destroyed at the end of the iteration. Pasted entries run without one.
            std::optional<testing_support::PlainNumberPad> keysOfEveryScript;
            if (entry == AmountEntry::Typed)
                keysOfEveryScript.emplace();
            // A fresh form per input, so no refused text or earlier answer is left in the amount
            // field.
            auto form = show();
            ASSERT_TRUE(form);
            fill(*form, kOwnCard, "84625", "", "09121110001");
            auto amount = textFieldWithTag(*form, Form::kAmountTag);
            ASSERT_TRUE(amount);
            testing_support::putIntoField(*amount, input.text, entry);
            // Counts are compared to this baseline, so transfers from earlier iterations do not
            // matter.
            const std::size_t sentBefore = network->transferCount();
            // Only accepted inputs get a scripted reply. The text after "wpa1" comes back
            // localized in an ATTENTION alert, as checked below.
            if (input.sentDigits)
                network->expect(
                    wpaRequest(std::string(kOwnCard) + " 84625 " + *input.sentDigits + " 09121110001"),
                    ScriptedReply::ok("wpa1card.blocked"));
            tapSend(*form);
            driver.runUntilIdle();
            // Whatever the outcome, the screen cover put up for sending must be gone once the
            // driver is idle.
            EXPECT_FALSE(testing_support::isCovered());
            if (input.sentDigits) {
                expectAlert("APPLICATION_UI_ATTENTION", text("card.blocked"));
                EXPECT_EQ(network->transferCount(), sentBefore + 1);
            } else {
                expectAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString(input.refusalKey));
                EXPECT_EQ(network->transferCount(), sentBefore) << "nothing refused is sent";
            }
        }
    }
}

// Card, password and amount checks form one chain that reports only its first failure. The mobile
// checks form a second chain, and the two messages are joined by a newline. For example, a valid
// card with no password and 49999 reports the missing password, not the step. All fields empty
// gives the missing card and the missing mobile.
TEST_F(ATMTicketFormTest, OnlyTheFirstCardChainFailureIsToldBesideTheMobileChain) {
    const std::string noCard = text("APPLICATION_UI_PLEASEENTERCARDNUMBER");
    const std::string wrongCard = text("APPLICATION_UI_WRONGCARDNUMBER");
    const std::string otherBank = "The card must be a " + text("604555") + " card.";
    const std::string noPassword = text("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    const std::string passwordLength = text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    const std::string noMobile = text("APPLICATION_UI_PLEASEENTERDESTINATIONMOBILENUMBER");
    const std::string eleven = text("APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDBE11DIGIT");
    const std::string start09 = text("APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDSTARTSWITH09");
    const struct {
        const char* card;
        const char* password;
        const char* amount;
        const char* mobile;
        std::string failures;
    } cases[] = {
        {"", "", "", "", noCard + "\n" + noMobile},
        {"", "", "50000", "09121110001", noCard},
        {"604555101234567", "84625", "50000", "09121110001", wrongCard},
        {"60455510123456701", "84625", "50000", "09121110001", wrongCard},
        {"6219861012345670", "", "", "0912111000", otherBank + "\n" + eleven},
        {kOwnCard, "", "49999", "09121110001", noPassword},
        {kOwnCard, "1234", "", "09121110001", passwordLength},
        {kOwnCard, "12345", "50000", "08121110001", start09},
        {kOwnCard, "123456789012", "50000", "09121110001", ""},
        {kOwnCard, "84625", "50000", "  ", eleven}, // blanks are a number until they are cleaned
    };
    // The same form is reused for each case, with fill resetting all four fields.
    auto form = show();
    ASSERT_TRUE(form);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + c.password + " " + c.amount + " " + c.mobile);
        fill(*form, c.card, c.password, c.amount, c.mobile);
        EXPECT_EQ(form->failedChecks(), c.failures);
    }

    // One alert for both chains, and nothing sent.
    fill(*form, "", "", "", "");
    tapSend(*form);
    expectAlert("APPLICATION_UI_ATTENTION1", noCard + "\n" + noMobile);
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(ATMTicketFormTest, TheFieldsKeepWhatIsSentAndCapWhatTheChecksCannotTellApart) {
    auto form = show();
    ASSERT_TRUE(form);
    const auto mobile = textFieldWithTag(*form, Form::kMobileTag);
    ASSERT_TRUE(mobile);
    // The number pad has no "+": a number with it comes from elsewhere, as the form's answer shows.
    enter(*form, Form::kMobileTag, "+9891211100");
    // The field keeps the eleven characters given, while destinationMobileNumber reads "+98" as
    // "0". Here that makes nine characters: "091211100".
    EXPECT_EQ(mobile->text(), "+9891211100") << "the field shows what was given";
    EXPECT_EQ(form->destinationMobileNumber(), "091211100");
    // insertText returns false for a twelfth character, so the field holds at most eleven. The
    // edit below swaps the last character, so "+9891211101" reads as "091211101".
    EXPECT_FALSE(mobile->insertText("1")) << "a 12th character is refused";
    driver.tap(mobile);
    driver.deleteBackward();
    driver.type("1");
    EXPECT_EQ(form->destinationMobileNumber(), "091211101");
    // A thirteen-character paste is refused whole, even though "0" for "+98" would leave eleven
    // digits.
    EXPECT_FALSE(mobile->replaceAllText("+989121110001", platform::TextSource::Paste));

    const auto card = textFieldWithTag(*form, Form::kCardTag);
    ASSERT_TRUE(card);
    // The card field groups digits in fours with dashes and still takes 17 digits. cardnumber
    // returns the digits alone, and the checks reject 17 of them as a wrong card number.
    testing_support::pasteText(*card, "60455510123456701");
    EXPECT_EQ(card->text(), "6045-5510-1234-5670-1") << "no cap while typing";
    EXPECT_EQ(form->cardnumber(), "60455510123456701");

    const auto amount = textFieldWithTag(*form, Form::kAmountTag);
    ASSERT_TRUE(amount);
    // The amount shows thousands separators, while amount() returns the plain digits.
    testing_support::pasteText(*amount, "1250000");
    EXPECT_EQ(amount->text(), "1,250,000");
    EXPECT_EQ(form->amount(), "1250000");

    const auto password = textFieldWithTag(*form, Form::kPasswordTag);
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSecureTextEntry());
    // The password is masked. pasteText returns true for 12 digits and false for 13, and the value
    // stays at the 12-digit one.
    EXPECT_TRUE(testing_support::pasteText(*password, "123456789012"));
    EXPECT_FALSE(testing_support::pasteText(*password, "1234567890123"));
    EXPECT_EQ(form->password(), "123456789012");
    for (const auto& f : {mobile, card, amount, password})
        EXPECT_EQ(f->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
}

// Tapping the card field presents the card-type search list inside a navigation controller. The
// digits typed there come back after OK without dashes.
TEST_F(ATMTicketFormTest, TheSavedCardListFillsTheCardWithoutItsDashesAndDoesNotReopenAtOnce) {
    auto form = show();
    ASSERT_TRUE(form);
    const auto card = textFieldWithTag(*form, Form::kCardTag);
    ASSERT_TRUE(card);
    driver.tap(card);
    driver.advance(platform::kModalTransitionDuration);
    auto navigation =
        std::dynamic_pointer_cast<platform::NavigationController>(form->presentedViewController());
    ASSERT_TRUE(navigation);
    auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeCard);
    for (char key : std::string(kOwnCard))
        driver.type(std::string(1, key));
    driver.tapText("OK");
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_EQ(form->cardnumber(), kOwnCard);
    // While leavingSearchTable is true, a tap on the card field right after presents nothing. A
    // tap on the amount field never presents the list.
    EXPECT_TRUE(form->leavingSearchTable());
    driver.tap(card);
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(form->presentedViewController());
    // No other field opens it.
    driver.tap(textFieldWithTag(*form, Form::kAmountTag));
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(form->presentedViewController());
}

// A contact with "+98", blanks and dashes: the contacts picker cleans it at once, the address-book picker
// changes only the prefix.
TEST_F(ATMTicketFormTest, ContactsThroughBothPickersWithNoneOneOrSeveralNumbers) {
    // Three contacts: one number, two numbers, and none, the last with an empty given name. On
    // "8.4" only "+98" turns into "0", so "+98 912-111-0001" becomes "0 912-111-0001". On the
    // other versions the number is also stripped to digits, giving "09121110001".
    writeContacts("BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Sara\nFN:Sara Karimi\nTEL:+98 912-111-0001\nEND:VCARD\n"
                  "BEGIN:VCARD\nVERSION:3.0\nN:Ahmadi;Reza\nFN:Reza Ahmadi\nTEL:+98 935 111 0002\n"
                  "TEL:021-8877-6655\nEND:VCARD\n"
                  "BEGIN:VCARD\nVERSION:3.0\nN:Rostami;;;;\nFN:Mina Rostami\nEND:VCARD\n");
    const std::string sara = text("APPLICATION_UI_MOBILEOWNERNAME") + " Sara Karimi";
    const std::string reza = text("APPLICATION_UI_MOBILEOWNERNAME") + " Reza Ahmadi";
    const struct {
        const char* version;
        bool addressBook;
        std::string one;
        std::vector<std::string> sheetButtons;
        std::string chosen;
    } cases[] = {
        {"8.4",
         true,
         "0 912-111-0001",
         {"+98 935 111 0002", "021-8877-6655", text("APPLICATION_UI_CANCEL")},
         "0 935 111 0002"},
        {"9.0",
         false,
         "09121110001",
         {"09351110002", "02188776655", text("APPLICATION_UI_CANCEL")},
         "09351110002"},
        {"10.3",
         false,
         "09121110001",
         {"09351110002", "02188776655", text("APPLICATION_UI_CANCEL")},
         "09351110002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        useSystemVersion(c.version);
        auto form = show();
        ASSERT_TRUE(form);
        const auto mobile = textFieldWithTag(*form, Form::kMobileTag);

        ASSERT_NO_FATAL_FAILURE(pickContact(*form, "Sara Karimi"));
        EXPECT_EQ(form->destinationMobileNumber(), c.one);
        EXPECT_EQ(mobile->text(), c.one);
        EXPECT_EQ(form->fullName(), "Sara Karimi");
        ASSERT_TRUE(form->contactName());
        EXPECT_EQ(form->contactName()->text(), sara);
        // picker() is non-null after a pick only on the address-book path.
        EXPECT_EQ(static_cast<bool>(form->picker()), c.addressBook) << "only the address-book picker is kept";

        ASSERT_NO_FATAL_FAILURE(pickContact(*form, "Reza Ahmadi"));
        // Several numbers bring an action sheet of the numbers with Cancel at index 2. It has a
        // title only on the address-book path, and the buttons show numbers as that path would
        // take them.
        const auto sheet = driver.visibleAlert();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->kind, platform::AlertPanel::Kind::ActionSheet);
        EXPECT_EQ(sheet->title, c.addressBook ? text("APPLICATION_UI_PLEASESELECTMOBILENUMBERFROMLIST") : "");
        EXPECT_EQ(sheet->buttonTitles, c.sheetButtons);
        EXPECT_EQ(sheet->cancelButtonIndex, 2);
        EXPECT_EQ(form->destinationMobileNumber(), c.one) << "nothing is taken before a choice";
        driver.tapAlertButton(2);
        EXPECT_EQ(form->destinationMobileNumber(), c.one) << "cancel takes nothing";
        EXPECT_EQ(form->contactName()->text(), sara);
        ASSERT_NO_FATAL_FAILURE(pickContact(*form, "Reza Ahmadi"));
        // The first button takes the first number, converted as that path converts, and replaces
        // the owner line.
        driver.tapAlertButton(0);
        EXPECT_EQ(form->destinationMobileNumber(), c.chosen);
        EXPECT_EQ(mobile->text(), c.chosen);
        EXPECT_EQ(form->contactName()->text(), reza);

        // No number: said, the owner line emptied, the number kept.
        ASSERT_NO_FATAL_FAILURE(pickContact(*form, "Mina Rostami"));
        expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_CONTACTDOESNOTHAVEANYPHONENUMBER"));
        // fullName joins given and family name with a blank, so an empty given name leaves a
        // leading blank.
        EXPECT_EQ(form->fullName(), " Rostami") << "a missing given name is empty";
        EXPECT_EQ(form->contactName()->text(), "");
        EXPECT_EQ(form->destinationMobileNumber(), c.chosen);
        EXPECT_FALSE(form->presentedViewController());
    }
}

// On the address-book path the sheet's title uses Helvetica at the utility's FontSize, and each
// button two points smaller.
TEST_F(ATMTicketFormTest, TheAddressBookSheetIsRestyledBeforeItShows) {
    useSystemVersion("8.4");
    writeContacts("BEGIN:VCARD\nVERSION:3.0\nFN:Reza\nTEL:09351110002\nTEL:02188776655\nEND:VCARD\n");
    auto form = show();
    ASSERT_TRUE(form);
    ASSERT_NO_FATAL_FAILURE(pickContact(*form, "Reza"));
    // The sheet is found by class name among views on screen rather than through the form.
    auto sheet = std::dynamic_pointer_cast<platform::ActionSheet>(
        driver.findView([](const platform::View& view) { return view.className() == "ActionSheet"; }));
    ASSERT_TRUE(sheet);
    const double size = static_cast<double>(BKUtility::sharedUtility().FontSize());
    EXPECT_EQ(sheet->titleLabel()->font(), platform::Font::fontWithNameSize("Helvetica", size));
    for (int index = 0; index < sheet->numberOfButtons(); ++index)
        EXPECT_EQ(sheet->buttonAtIndex(index)->titleLabel()->font(),
                  platform::Font::fontWithNameSize("Helvetica", size - 2))
            << index;
}

// The address-book picker keeps blanks and dashes: blanks are cleaned at send, dashes fail the checks.
TEST_F(ATMTicketFormTest, BlanksAndTheCountryPrefixAreCleanedAtSendButDashesFail) {
    // The "8.4" path keeps dashes. "+98-935-111-0002" becomes "0-935-111-0002", fourteen
    // characters, which fails the eleven-digit check, so nothing is sent.
    useSystemVersion("8.4");
    writeContacts("BEGIN:VCARD\nVERSION:3.0\nFN:Sara\nTEL:+98 912 111 0001\nEND:VCARD\n"
                  "BEGIN:VCARD\nVERSION:3.0\nFN:Reza\nTEL:+98-935-111-0002\nEND:VCARD\n");
    auto form = show();
    ASSERT_TRUE(form);
    fill(*form, kOwnCard, "84625", "150000", "");
    ASSERT_NO_FATAL_FAILURE(pickContact(*form, "Reza"));
    EXPECT_EQ(form->destinationMobileNumber(), "0-935-111-0002");
    tapSend(*form);
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDBE11DIGIT"));
    EXPECT_EQ(network->transferCount(), 0u);

    ASSERT_NO_FATAL_FAILURE(pickContact(*form, "Sara"));
    // Blanks stay in the field until sending. The request carries "09121110001", and afterwards
    // the field holds that too.
    EXPECT_EQ(form->destinationMobileNumber(), "0 912 111 0001");
    network->expect(wpaRequest(std::string(kOwnCard) + " 84625 150000 09121110001"),
                    ScriptedReply::ok("wpa1card.blocked"));
    tapSend(*form);
    driver.runUntilIdle();
    EXPECT_FALSE(testing_support::isCovered());
    expectAlert("APPLICATION_UI_ATTENTION", text("card.blocked"));
    // A server text leaves the form as it was, the number as it went.
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKATMTicketViewController"});
    EXPECT_EQ(form->destinationMobileNumber(), "09121110001");
    EXPECT_EQ(form->amount(), "150000");
    EXPECT_EQ(form->cardnumber(), kOwnCard);
}

// A "wpa0|" answer carries pipe-separated fields, each packed by packMarkedDigitPairs except the
// trailing time. The receipt shows the card as sent and the trailing eight digits of
// "60455556700001" as its code. It shows "14030601" as "1403/06/01", the amount with separators,
// and the time unchanged.
TEST_F(ATMTicketFormTest, AnIssuedTicketOpensTheReceiptWithItsValues) {
    auto form = show();
    ASSERT_TRUE(form);
    fill(*form, kOwnCard, "84625", "1500000", "09121110001");
    const auto marked = [](const std::string& digits) { return *test_bank::packMarkedDigitPairs(digits); };
    network->expect(wpaRequest(std::string(kOwnCard) + " 84625 1500000 09121110001"),
                    ScriptedReply::ok("wpa0|" + marked(kOwnCard) + "|" + marked("60455556700001") + "|" +
                                      marked("14030601") + "|" + marked("1500000") + "|1403/05/21 09:30|"));
    tapSend(*form);
    driver.runUntilIdle();
    // Waits out the push, so the receipt is the visible screen and no alert was shown instead.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(driver.visibleAlert());
    auto receipt = std::dynamic_pointer_cast<BKATMTicketReceiptViewController>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(receipt->sourceCard(), kOwnCard);
    EXPECT_EQ(receipt->withdrawCode(), "56700001");
    EXPECT_EQ(receipt->amount(), "1,500,000");
    EXPECT_EQ(receipt->expireTime(), "1403/06/01");
    EXPECT_EQ(receipt->transactionDate(), "1403/05/21 09:30");
    // The SMS body is the service's parsed message, which must contain the withdraw code.
    EXPECT_EQ(receipt->smsContent(), form->ticketATMService()->parsedMessage());
    EXPECT_NE(receipt->smsContent().find("56700001"), std::string::npos);
}

} // namespace
} // namespace atm_ticket_form_test
