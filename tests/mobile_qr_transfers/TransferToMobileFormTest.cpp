// The first form of a transfer to a mobile number: the account choice, the fields, the checks and the
// screening before "tm1" goes, the contacts, and what the form does with the server's answer.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKTransferToMobileConfirmation.h"
#include "mobile_qr_transfers/BKTransferToMobileStepOneService.h"
#include "mobile_qr_transfers/BKTransferToMobileViewController.h"
#include "platform/foundation/Text.h"
#include "platform/services/ContactsPicker.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "testing/bank_server/DigitPacking.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace transfer_to_mobile_form_test {
namespace {

using Screen = BKTransferToMobileViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldWithTag;

const std::string kSaraRial = "0100123456000";
const std::string kRezaRial = "0100987654002";
const std::string kRezaSixty = "6100555001006";

std::string text(const char* key) {
    return BKLocalizedString(key);
}

std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// The second step as the form meets it: it keeps what it was handed.
class RecordingStepTwo : public BKTableViewController, public BKTransferToMobileConfirmationScreen {
public:
    std::string className() const override { return "RecordingStepTwo"; }
    void setConfirmation(BKTransferToMobileConfirmation values) override { received = std::move(values); }
    std::optional<BKTransferToMobileConfirmation> received;
};

// A registered English customer, the form as the account menu opens it, a recording second step, and a
// store to put accounts in.
class TransferToMobileFormTest : public ScreenTest {
protected:
    TransferToMobileFormTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        platform::Storyboard::registerScreenInAllLanguages(
            BKTransferToMobileConfirmationScreen::kIdentifier,
            [] { return platform::ViewController::make<RecordingStepTwo>(); });
    }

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

    std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier));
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

    void tapAccountRow(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kAccountSection, 0}); }
    void tapSend(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kSendSection, 0}); }

    // Pastes `value` over the field's text (testing_support::pasteText); the phone pad has no key for the
    // blanks a contact or a paste may bring.
    static void enter(Screen& screen, Screen::FieldTag tag, const std::string& value) {
        auto target = textFieldWithTag(screen, tag);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }

    void writeContacts(const std::string& vcards) {
        std::ofstream(env.dataFolder() / "Contacts.vcf") << vcards;
    }

    void useSystemVersion(const std::string& version) {
        auto device = platform::DeviceProfile::current();
        device.systemVersion = version;
        platform::DeviceProfile::setCurrent(device);
    }

    static std::string inquiryRequest(const std::string& mobile, const std::string& amount) {
        return request("tm1 j1 " + mobile + " " + amount);
    }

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

TEST_F(TransferToMobileFormTest, ChecksJoinEveryFailureInOrder) {
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string notZero = text("APPLICATION_UI_AMOUNTNOTZERO");
    const std::string tooLong = text("APPLICATION_UI_AMOUNTLENGTH");
    const std::string enterMobile = text("APPLICATION_UI_PLEASEENTERDESTINATIONMOBILENUMBER");
    struct Case {
        bool chooseAccount;
        std::string amount;
        std::string mobile;
        std::string failures;
    };
    const std::vector<Case> cases = {
        {false, "", "", chooseAccount + "\n" + enterAmount + "\n" + enterMobile},
        {true, "0123456789012345", "09121110001", notZero + "\n" + tooLong},
        {true, "123456789012345", "0912111000", enterMobile},
        {false, "2500000", "0912 111 0001", chooseAccount},
        {true, "2500000", "+1 415 555 0100", ""},
    };
    storeAccount(kSaraRial, "j1", "01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount + " to " + c.mobile);
        auto screen = show();
        ASSERT_TRUE(screen);
        if (c.chooseAccount)
            tapAccountRow(*screen);
        enter(*screen, Screen::kAmountTag, c.amount);
        enter(*screen, Screen::kMobileTag, c.mobile);
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }

    // The empty form says all three in one alert and sends nothing.
    auto screen = show();
    ASSERT_TRUE(screen);
    tapSend(*screen);
    expectAlert("APPLICATION_UI_ATTENTION1", chooseAccount + "\n" + enterAmount + "\n" + enterMobile);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(TransferToMobileFormTest, TheFieldsKeepWhatWasTypedWhileTheCleanedValuesGo) {
    auto screen = showWithAccount();
    ASSERT_TRUE(screen);
    auto mobile = textFieldWithTag(*screen, Screen::kMobileTag);
    auto amount = textFieldWithTag(*screen, Screen::kAmountTag);
    ASSERT_TRUE(mobile && amount);
    EXPECT_EQ(mobile->keyboardType(), platform::KeyboardType::PhonePad);
    EXPECT_EQ(amount->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
    // The form writes the grouped amount itself, so each key is refused while its digit shows.
    driver.tap(amount);
    for (char key : std::string("1234567"))
        EXPECT_FALSE(amount->insertText(std::string(1, key)));
    EXPECT_EQ(amount->text(), "1,234,567");
    EXPECT_EQ(screen->amount(), "1234567");
    enter(*screen, Screen::kMobileTag, "0912 111 0001");

    // Sent twice: the cleaned number of the first send is judged again and stays the same.
    for (int send = 0; send < 2; ++send) {
        SCOPED_TRACE(send);
        network->expect(inquiryRequest("+989121110001", "1234567"),
                        ScriptedReply::ok("tm11tm.mobile.unknown"));
        tapSend(*screen);
        driver.runUntilIdle();
        EXPECT_FALSE(testing_support::isCovered());
        // A server text leaves the form as it was, ready to be sent again.
        expectAlert("APPLICATION_UI_ATTENTION", text("tm.mobile.unknown"));
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferToMobileViewController"});
        EXPECT_EQ(mobile->text(), "0912 111 0001");
        EXPECT_EQ(amount->text(), "1,234,567");
        EXPECT_EQ(screen->destinationMobileNumber(), "+989121110001");
    }
    EXPECT_EQ(network->transferCount(), 2u);

    // An amount that is no number fails its own check and nothing goes.
    enter(*screen, Screen::kAmountTag, "12.5");
    tapSend(*screen);
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_AMOUNTNOTANUMBER"));
    EXPECT_EQ(network->transferCount(), 2u);
}

TEST_F(TransferToMobileFormTest, OneAccountIsChosenAtOnceAndNoneIsSaid) {
    auto screen = show();
    ASSERT_TRUE(screen);
    tapAccountRow(*screen);
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_NOACCOUNT"));
    EXPECT_FALSE(screen->selectedAccount());

    storeAccount(kSaraRial, "j1", "01");
    tapAccountRow(*screen);
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferToMobileViewController"});
    ASSERT_TRUE(screen->selectedAccount());
    EXPECT_EQ(screen->selectedAccount()->accountcode(), "j1");
}

// The field's final text is known only when its editing ends (the change answers may have missed part
// of it): the tap on the send row must end the editing before the checks read the number.
TEST_F(TransferToMobileFormTest, TheTableTapEndsEditingBeforeTheSendRowActs) {
    auto screen = showWithAccount();
    ASSERT_TRUE(screen);
    enter(*screen, Screen::kAmountTag, "2500000");
    auto mobile = textFieldWithTag(*screen, Screen::kMobileTag);
    ASSERT_TRUE(mobile);
    driver.tap(mobile);
    driver.type("0912111000");
    mobile->setText("09121110001");
    ASSERT_TRUE(mobile->isFirstResponder());

    network->expect(inquiryRequest("+989121110001", "2500000"), ScriptedReply::ok("tm11tm.mobile.unknown"));
    tapSend(*screen);
    driver.runUntilIdle();
    EXPECT_FALSE(mobile->isFirstResponder());
    expectAlert("APPLICATION_UI_ATTENTION", text("tm.mobile.unknown"));
    EXPECT_EQ(network->transferCount(), 1u);
}

TEST_F(TransferToMobileFormTest, TheInquiryHandsTheServersTransferToTheSecondStep) {
    struct Case {
        std::string tail;
        std::vector<std::string> accounts;
        std::string flag;
        std::optional<std::vector<std::string>> tokenArray;
    };
    const std::vector<Case> cases = {
        // Six fields: no account; a flag other than "1" ignores the last field.
        {"|0|05,01|", {}, "0", std::nullopt},
        {"|" + marked(kRezaRial) + "|" + marked(kRezaSixty) + "|1|05,01|",
         {kRezaRial, kRezaSixty},
         "1",
         std::vector<std::string>{"05", "01"}},
    };
    storeAccount(kSaraRial, "j1", "01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        auto screen = show();
        ASSERT_TRUE(screen);
        tapAccountRow(*screen);
        enter(*screen, Screen::kMobileTag, "09121110001");
        enter(*screen, Screen::kAmountTag, "2500000");
        // The server writes its own account code, number and amount.
        network->expect(inquiryRequest("+989121110001", "2500000"),
                        ScriptedReply::ok("tm10|J1|" + marked("989121110001") + "|" + marked("2499000") +
                                          "|Reza Karimi" + c.tail));
        tapSend(*screen);
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKTransferToMobileViewController", "RecordingStepTwo"}));
        auto stepTwo = std::dynamic_pointer_cast<RecordingStepTwo>(driver.visibleScreen());
        ASSERT_TRUE(stepTwo && stepTwo->received);
        const auto& values = *stepTwo->received;
        EXPECT_EQ(values.accountCode, "J1");
        EXPECT_EQ(values.accountNumber, kSaraRial);
        EXPECT_EQ(values.account, screen->selectedAccount());
        EXPECT_EQ(values.destinationMobileNumber, "989121110001");
        EXPECT_EQ(values.destinationMobileOwner, "Reza Karimi");
        EXPECT_EQ(values.destinationAccounts, c.accounts);
        EXPECT_EQ(values.amount.digits(), "2499000");
        EXPECT_EQ(values.tokenOrPinFlag, c.flag);
        EXPECT_EQ(values.tokenArray, c.tokenArray);
        EXPECT_EQ(screen->transferToMobileStepOneService()->tokenArray(), c.tokenArray);
        driver.rootNavigationController()->popViewControllerAnimated(false);
    }
}

// The contacts picker's number loses its blanks, dashes and "+98" at once; the address-book picker's is
// kept as held and cleaned by the checks. Either way the same number goes, and editing the field empties
// the owner line.
TEST_F(TransferToMobileFormTest, AContactFillsTheFieldAndTheOwnerLine) {
    writeContacts(
        "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Reza\nFN:Reza Karimi\nTEL:+98 912-111-0001\nEND:VCARD\n");
    const std::string owner = text("APPLICATION_UI_MOBILEOWNERNAME") + " Reza Karimi";
    const struct {
        const char* version;
        std::string taken;
    } cases[] = {{"8.4", "+98 912-111-0001"}, {"10.3", "09121110001"}};
    storeAccount(kSaraRial, "j1", "01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        useSystemVersion(c.version);
        auto screen = show();
        ASSERT_TRUE(screen);
        tapAccountRow(*screen);
        enter(*screen, Screen::kAmountTag, "2500000");
        driver.tapRow(screen->tableView(), {Screen::kMobileSection, Screen::kContactsRow});
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_TRUE(std::dynamic_pointer_cast<platform::ContactsPicker>(screen->presentedViewController()));
        driver.tapText("Reza Karimi");
        driver.advance(platform::kModalTransitionDuration);

        auto mobile = textFieldWithTag(*screen, Screen::kMobileTag);
        ASSERT_TRUE(mobile);
        EXPECT_EQ(mobile->text(), c.taken);
        EXPECT_EQ(screen->destinationMobileNumber(), c.taken);
        ASSERT_TRUE(screen->contactName());
        EXPECT_EQ(screen->contactName()->text(), owner);

        network->expect(inquiryRequest("+989121110001", "2500000"),
                        ScriptedReply::ok("tm11tm.mobile.unknown"));
        tapSend(*screen);
        driver.runUntilIdle();
        expectAlert("APPLICATION_UI_ATTENTION", text("tm.mobile.unknown"));
        EXPECT_EQ(screen->contactName()->text(), owner) << "sending keeps the owner line";

        driver.tap(mobile);
        EXPECT_EQ(screen->contactName()->text(), "");
    }
}

} // namespace
} // namespace transfer_to_mobile_form_test
