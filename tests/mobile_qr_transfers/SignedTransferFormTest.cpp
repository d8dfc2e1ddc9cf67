// The forms of the two signed transfers (digital-signature and multi-signatory), through one table
// where they agree: the checks, the saved-entry list, what the inquiry carries and what the form does
// with the server's answer.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAccountRules.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferViewController.h"
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep1.h"
#include "mobile_qr_transfers/BKSignedTransferConfirmation.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKSearchTableViewController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace signed_transfer_form_test {
namespace {

using Form = BKSignedTransferFormViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldWithTag;

const std::string kSaraRial = "0100123456000";
const std::string kRezaRial = "0100987654002";
const std::string kRezaDollar = "0100987656014";

std::string text(const char* key) {
    return BKLocalizedString(key);
}

// One kind of signed transfer as its form meets the world.
struct Kind {
    const char* name;
    bool digitalSignature;
    const char* inquiryWord;
    const char* confirmationIdentifier;
    std::int32_t savedEntryType;
};

const Kind kDigitalSignature = {"digital signature", true, "ps1",
                                "digitalSignatureFundTransferStep2Controller",
                                BKSearchTableViewController::kTypeIBAN};
const Kind kMultiSignatory = {"multi-signatory", false, "pl1", "digaranDigital2",
                              BKSearchTableViewController::kTypeAccount};
const Kind kKinds[] = {kDigitalSignature, kMultiSignatory};

// The confirmation as the form meets it: it keeps what it was handed.
class RecordingConfirmation : public BKTableViewController, public BKSignedTransferConfirmationScreen {
public:
    explicit RecordingConfirmation(std::string name) : name_(std::move(name)) {}
    std::string className() const override { return name_; }
    void setTransfer(BKSignedTransferConfirmation values) override { received = std::move(values); }
    std::optional<BKSignedTransferConfirmation> received;

private:
    std::string name_;
};

class SignedTransferFormTest : public ScreenTest {
protected:
    SignedTransferFormTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        for (const auto& kind : kKinds) {
            const std::string identifier = kind.confirmationIdentifier;
            platform::Storyboard::registerScreenInAllLanguages(identifier, [identifier] {
                return platform::ViewController::make<RecordingConfirmation>(identifier);
            });
        }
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

    // The digital-signature form by its storyboard identifier, the multi-signatory one by class name.
    std::shared_ptr<Form> show(const Kind& kind) {
        auto made = kind.digitalSignature
                        ? platform::Storyboard::named("Storyboard_en")
                              ->instantiateViewControllerWithIdentifier(
                                  std::string(BKDigitalSignatureFundTransferViewController::kIdentifier))
                        : BKScreenCatalog::make(BKEnteghalDigaranEmzaDigitalStep1::kClassName);
        auto screen = std::dynamic_pointer_cast<Form>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen)
            driver.showScreen(screen);
        return screen;
    }

    // The form with Sara's rial account chosen (stored by the test, the only one, so taken at once).
    std::shared_ptr<Form> showWithAccount(const Kind& kind) {
        auto screen = show(kind);
        if (screen)
            driver.tapRow(screen->tableView(), {Form::kAccountSection, 0});
        return screen;
    }

    // Pastes `value` over the field's text (testing_support::pasteText).
    static void enter(Form& screen, Form::FieldTag tag, const std::string& value) {
        auto target = textFieldWithTag(screen, tag);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }

    void tapSend(Form& screen) { driver.tapRow(screen.tableView(), {Form::kSendSection, 0}); }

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

TEST_F(SignedTransferFormTest, ChecksJoinEveryFailureInOrder) {
    const std::string wrongDollar = "0100987656015";
    ASSERT_FALSE(isAccountNumberValid(wrongDollar));
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string notZero = text("APPLICATION_UI_AMOUNTNOTZERO");
    const std::string tooLong = text("APPLICATION_UI_AMOUNTLENGTH");
    const std::string enterDestination = text("APPLICATION_UI_PLEASEENTERDESTINATIONACCOUNTNUMBER");
    const std::string thirteen = text("APPLICATION_UI_ACCUNTMUSTBE");
    const std::string wrongNumber = text("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    const std::string same = text("APPLICATION_UI_SOURCEANDDESTINATIONACCOUNTARESAME");
    const std::string currency = text("APPLICATION_UI_ACCOUNTCURRENCY");
    // The digital-signature form only wants a destination; the multi-signatory form wants an account of
    // the bank in the source's currency.
    struct Case {
        bool chooseAccount;
        std::string amount;
        std::string destination;
        std::string digitalSignatureFailures;
        std::string multiSignatoryFailures;
    };
    const std::vector<Case> cases = {
        {false, "", "", chooseAccount + "\n" + enterAmount + "\n" + enterDestination,
         chooseAccount + "\n" + enterAmount + "\n" + enterDestination},
        {true, "0", kRezaRial, notZero, notZero},
        {true, "05", kRezaRial, "", ""},
        {true, "1234567890123456", kRezaRial, tooLong, tooLong},
        {true, "123456789012345", kRezaRial, "", ""},
        {true, "5000000", kRezaRial.substr(0, 12), "", thirteen},
        {true, "5000000", wrongDollar, "", wrongNumber + "\n" + currency},
        {true, "5000000", kRezaDollar, "", currency},
        {true, "5000000", kSaraRial, "", same},
        {false, "5000000", kRezaDollar, chooseAccount, chooseAccount},
    };
    storeAccount(kSaraRial, "j1");
    for (const auto& kind : kKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.amount + " to " + c.destination);
            auto screen = show(kind);
            ASSERT_TRUE(screen);
            if (c.chooseAccount)
                driver.tapRow(screen->tableView(), {Form::kAccountSection, 0});
            enter(*screen, Form::kAmountTag, c.amount);
            enter(*screen, Form::kDestinationTag, c.destination);
            EXPECT_EQ(screen->failedChecks(),
                      kind.digitalSignature ? c.digitalSignatureFailures : c.multiSignatoryFailures);
        }

        // The empty form says all three in one alert and sends nothing.
        auto screen = show(kind);
        ASSERT_TRUE(screen);
        tapSend(*screen);
        expectAlert("APPLICATION_UI_ATTENTION1",
                    chooseAccount + "\n" + enterAmount + "\n" + enterDestination);
        EXPECT_FALSE(driver.visibleAlert());
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

// The list of saved entries opens from the destination field with the kind's entries and without the
// registered accounts. The digital-signature form takes a picked entry without its blanks, the
// multi-signatory form as listed, so that such an entry fails its length check.
TEST_F(SignedTransferFormTest, ThePickedDestinationLosesItsBlanksOnlyInTheDigitalSignatureForm) {
    const std::string saved = "0100 9876 54002";
    storeAccount(kSaraRial, "j1");
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        BKUtility::sharedUtility().saveUsedNumberWithType(saved,
                                                          static_cast<std::int16_t>(kind.savedEntryType));
        auto screen = showWithAccount(kind);
        ASSERT_TRUE(screen);
        enter(*screen, Form::kAmountTag, "5000000");
        const auto destination = textFieldWithTag(*screen, Form::kDestinationTag);
        ASSERT_TRUE(destination);
        driver.tap(destination);
        driver.advance(platform::kModalTransitionDuration);
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(screen->presentedViewController());
        auto list =
            navigation
                ? std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController())
                : nullptr;
        ASSERT_TRUE(list) << "the list opens from the destination field";
        EXPECT_EQ(list->autocompleteType(), kind.savedEntryType);
        EXPECT_EQ(list->showRegisteredOrNo(), 0);
        driver.tapRow(list->tableView(), {0, 0});
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(screen->presentedViewController());
        // What the field shows is what goes, also once its editing has ended.
        destination->resignFirstResponder();
        const std::string expected = kind.digitalSignature ? kRezaRial : saved;
        EXPECT_EQ(destination->text(), expected);
        EXPECT_EQ(screen->destination(), expected);
        EXPECT_EQ(screen->failedChecks(), kind.digitalSignature ? "" : text("APPLICATION_UI_ACCUNTMUSTBE"));
        screen->dismissViewControllerAnimated(false);
    }
}

// The inquiry carries the account's code, the destination, the bare amount and "3"; a server text is
// shown over the form, which keeps its values; the server's answer goes to the confirmation.
TEST_F(SignedTransferFormTest, TheInquiryHandsTheServersTransferToTheConfirmation) {
    const std::string answered = "j" + *test_bank::packMarkedDigitPairs("1" + kRezaRial + "1234567");
    storeAccount(kSaraRial, "j1");
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::string word = kind.inquiryWord;
        const std::string line = request(word + " j1 " + kRezaRial + " 1234567 3");
        auto screen = showWithAccount(kind);
        ASSERT_TRUE(screen);
        enter(*screen, Form::kAmountTag, "1234567");
        enter(*screen, Form::kDestinationTag, kRezaRial);
        EXPECT_EQ(textFieldWithTag(*screen, Form::kAmountTag)->text(), "1,234,567");

        network->expect(line, ScriptedReply::ok(word + "1ps.signature.none"));
        tapSend(*screen);
        driver.runUntilIdle();
        EXPECT_FALSE(testing_support::isCovered());
        // The inquiry hands a server text on as worded.
        expectAlert("APPLICATION_UI_ATTENTION", text("ps.signature.none"));
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{screen->className()});
        EXPECT_EQ(screen->destination(), kRezaRial);
        EXPECT_EQ(screen->amount(), "1234567");

        network->expect(line, ScriptedReply::ok(word + "0" + word + ".ok|" + answered + "|Reza Karimi|2|"));
        tapSend(*screen);
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{screen->className(), kind.confirmationIdentifier}));
        auto confirmation = std::dynamic_pointer_cast<RecordingConfirmation>(driver.visibleScreen());
        ASSERT_TRUE(confirmation && confirmation->received);
        const auto& values = *confirmation->received;
        EXPECT_EQ(values.AccountCode, "1");
        EXPECT_EQ(values.AccountNumber, kSaraRial);
        EXPECT_EQ(values.Amount.grouped(), "1,234,567");
        ASSERT_TRUE(values.Accuont);
        EXPECT_EQ(values.Accuont->accountcode(), "j1");
        EXPECT_EQ(values.DestinationAccountNumber, kRezaRial);
        EXPECT_EQ(values.tokenOrPin, "2");
        EXPECT_EQ(values.destAccountOwner, "Reza Karimi");

        // An amount that is no number fails its own check and nothing goes.
        screen->navigationController()->popViewControllerAnimated(false);
        enter(*screen, Form::kAmountTag, "12.5");
        tapSend(*screen);
        expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_AMOUNTNOTANUMBER"));
        // Checks passed: the screening refuses what a request field cannot carry and nothing goes. Only
        // the digital-signature destination, which need only be given, lets a blank through its check.
        if (kind.digitalSignature) {
            enter(*screen, Form::kAmountTag, "1234567");
            enter(*screen, Form::kDestinationTag, "0100 200300400");
            tapSend(*screen);
            expectAlert("APPLICATION_UI_ATTENTION1", BKScreeningRefusal(" "));
        }
    }
    EXPECT_EQ(network->transferCount(), 4u);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

} // namespace
} // namespace signed_transfer_form_test
