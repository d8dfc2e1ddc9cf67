// A returning customer pays a loan she holds in another bank, against the local HTTPS test bank: the
// loan's IBAN is among her saved IBANs; from the account services' loans sheet she opens the other-bank
// payment, picks her rial account and the saved IBAN, types the amount; the confirmation names the
// loan's owner and asks for a token of one of the offered kinds; she pays with it, sends the bank's
// confirmation by SMS and is back on the inquiry. Her account is lower by the amount.
#include "accounts/BKAccountManagementViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutViewController.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "ui/BKSearchTableViewController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace other_bank_loan_end_to_end_test {
namespace {

using Inquiry = BKFacilitiesPaymentOutViewController;
using Confirmation = BKFacilitiesPaymentOutStepTwoViewController;

constexpr const char* kSaraRial = "0100123456000";
// Parsa Nouri's loan at bank 099, paid with a token of kind 05 or 10; saved as the list keeps an IBAN.
constexpr const char* kParsaLoanIBAN = "030990000000005566778899";
constexpr const char* kParsaLoanSaved = "0309 9000 0000 0055 6677 8899";
constexpr const char* kParsaToken = "615203";

class OtherBankLoanEndToEndTest : public SaraLoggedInTest {
protected:
    // Saves the loan's IBAN among her saved IBANs, as the saved-entry screens would.
    static void saveTheLoanIBAN() {
        // The entry goes into the context held by the shared utility object, so the saved-entry
        // list that the inquiry's IBAN field opens can find it; the number is stored grouped in
        // fours, as kParsaLoanSaved holds it.
        auto& context = *BKUtility::sharedUtility().managedObjectContext();
        auto entry = context.insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
        // An ASSERT in a void helper ends only this helper; each caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE so that a failure here also stops the test before the inquiry is
        // opened.
        ASSERT_TRUE(entry);
        entry->setNumber(kParsaLoanSaved);
        entry->setName("Parsa");
        entry->setType(NumberStorage::IBAN);
        platform::Error error;
        // Without a successful save the insert is not persisted; on failure the error's
        // description is printed with the assertion.
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    // Main menu, account services, the loans tile and the sheet's third button.
    std::shared_ptr<Inquiry> openInquiry() {
        // openInquiry starts from the main menu; the loans item on the account services screen
        // opens a sheet rather than pushing a screen.
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        driver.tapText(text("MESSAGECOMMAND_LONN_TITLE"));
        // One second on the driver's clock lets the sheet come up before visibleAlert is read.
        driver.advance(1.0);
        const auto sheet = driver.visibleAlert();
        EXPECT_TRUE(sheet) << "the loans sheet is shown";
        // The guard comes before buttonTitles[2] is read; a missing sheet or a sheet with fewer
        // than three buttons gives nullptr. EXPECT is used instead of ASSERT because ASSERT_*
        // cannot return a value from a function that is not void.
        if (!sheet || sheet->buttonTitles.size() < 3)
            return nullptr;
        EXPECT_EQ(sheet->buttonTitles[2], text("APPLICATION_UI_OUTBANKFACILITIESPAYMENT"));
        driver.tapAlertButton(2);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKMainViewController", "BKAccountServicesViewController",
                                            "BKFacilitiesPaymentOutViewController"}));
        // The cast gives nullptr if the screen on top is not the inquiry, so every caller has to
        // check the result.
        return std::dynamic_pointer_cast<Inquiry>(driver.visibleScreen());
    }
};

// The whole order is handed to expectALikeOrderAsksFirst: a lambda that drives it up to the
// confirmation's send row, the inquiry's send row, a lambda for the confirm step, the paying
// account and false.
TEST_F(OtherBankLoanEndToEndTest, AnOrderWhoseOutcomeIsUnknownAsksBeforeALikeOne) {
    ASSERT_NO_FATAL_FAILURE(saveTheLoanIBAN());
    // The token's kind from the picker, then the token.
    const auto confirmWithTheToken = [&] {
        // An empty SendRow{} is the lambda's way to report that the confirmation is not on top,
        // because it cannot ASSERT.
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        if (!confirmation)
            return SendRow{};
        driver.tapRow(confirmation->tableView(), {Confirmation::kPasswordSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        // Here the token picker is optional and the step is skipped when it is not pushed, unlike
        // the later test, which asserts that it appears.
        if (auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen())) {
            driver.tapRow(picker->tableView(), {0, 0});
            driver.advance(platform::kPushTransitionDuration);
        }
        driver.tapRow(confirmation->tableView(), {Confirmation::kPasswordSection, 1});
        driver.type(kParsaToken);
        // Editing ends before the send row is tapped, the same order the form is used in below.
        confirmation->view()->endEditing(true);
        // The SendRow names the confirmation, its table and the send row, so the helper can tap
        // send itself.
        return SendRow{confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}};
    };
    expectALikeOrderAsksFirst(
        [&] {
            auto inquiry = openInquiry();
            if (!inquiry)
                return SendRow{};
            // pickAccount is given the account row and the number whose row should answer in the
            // picker.
            pickAccount(inquiry->tableView(), {Inquiry::kAccountSection, 0}, kSaraRial);
            driver.tap(testing_support::textFieldAt(*inquiry->tableView(), {Inquiry::kIBANSection, 0}));
            driver.advance(platform::kModalTransitionDuration);
            // The saved-entry list is presented modally inside its own navigation controller, so
            // the inquiry's presentedViewController is cast to reach it.
            auto navigation =
                std::dynamic_pointer_cast<platform::NavigationController>(inquiry->presentedViewController());
            auto list =
                navigation
                    ? std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController())
                    : nullptr;
            // A missing controller or list at either step ends the lambda with an empty SendRow.
            if (!list)
                return SendRow{};
            list->tableView()->layoutIfNeeded();
            // Row 0 is the saved loan IBAN that saveTheLoanIBAN inserted.
            driver.tapRow(list->tableView(), {0, 0});
            driver.advance(platform::kModalTransitionDuration);
            auto amount = testing_support::textFieldAt(*inquiry->tableView(), {Inquiry::kAmountSection, 0});
            driver.tap(amount);
            // The amount is fed one character at a time through insertText, the way keys arrive,
            // instead of being set as a whole text.
            for (char key : std::string("1500000"))
                amount->insertText(std::string(1, key));
            inquiry->view()->endEditing(true);
            driver.tapRow(inquiry->tableView(), {Inquiry::kSendSection, 0});
            EXPECT_TRUE(
                env.runUntil([&] { return driver.visibleScreen() != inquiry || driver.visibleAlert(); }));
            driver.advance(platform::kPushTransitionDuration);
            return confirmWithTheToken();
        },
        {Inquiry::kSendSection, 0}, confirmWithTheToken, kSaraRial, false);
}

// Unlike the first test, this one asserts each step of the same order and then follows the bank's
// alert through the SMS composer.
TEST_F(OtherBankLoanEndToEndTest, SaraPaysASavedLoanOfAnotherBankByTokenAndSendsTheConfirmation) {
    ASSERT_NO_FATAL_FAILURE(saveTheLoanIBAN());
    // composers records each message composer presented during the test, so the SMS step can be
    // read and sent below.
    testing_support::RecordingMessageComposers composers;
    const std::int64_t before = balanceOf(kSaraRial);
    auto inquiry = openInquiry();
    ASSERT_TRUE(inquiry);

    // She has several accounts: the picker answers.
    driver.tapRow(inquiry->tableView(), {Inquiry::kAccountSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_TRUE(std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen()));
    // With the account picker on top, tapping the text of the account number chooses that account
    // and pops back to the inquiry.
    driver.tapText(kSaraRial);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_TRUE(inquiry->selectedAccount());

    // The IBAN field opens her saved IBANs; she picks the loan's.
    driver.tap(testing_support::textFieldAt(*inquiry->tableView(), {Inquiry::kIBANSection, 0}));
    driver.advance(platform::kModalTransitionDuration);
    auto navigation =
        std::dynamic_pointer_cast<platform::NavigationController>(inquiry->presentedViewController());
    ASSERT_TRUE(navigation) << "the saved-entry list opens";
    auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    // The list is opened for IBANs, which is why the saved IBAN appears in it.
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeIBAN);
    list->tableView()->layoutIfNeeded();
    driver.tapRow(list->tableView(), {0, 0});
    driver.advance(platform::kModalTransitionDuration);
    // Picking a row dismisses the modal list.
    ASSERT_FALSE(inquiry->presentedViewController());
    // Saved grouped as "0309 9000 …" but read back as the ungrouped kParsaLoanIBAN, so the spaces
    // are dropped on the way into the inquiry.
    EXPECT_EQ(inquiry->facilitiescode(), kParsaLoanIBAN);

    auto amount = testing_support::textFieldAt(*inquiry->tableView(), {Inquiry::kAmountSection, 0});
    ASSERT_TRUE(amount);
    driver.tap(amount);
    for (char key : std::string("1500000"))
        amount->insertText(std::string(1, key));
    inquiry->view()->endEditing(true);
    // The amount is stored as the raw digits "1500000"; grouping appears only on the confirmation.
    EXPECT_EQ(inquiry->amount(), "1500000");

    driver.tapRow(inquiry->tableView(), {Inquiry::kSendSection, 0});
    // The bank answers either with the confirmation screen or with an alert; the wait stops at
    // whichever comes first.
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleScreen() != inquiry || driver.visibleAlert(); }))
        << "no answer from the bank";
    driver.advance(platform::kPushTransitionDuration);
    // If an alert came instead of the confirmation, its message is printed.
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(confirmation->values().customerName, "Parsa Nouri");
    // The destination is the loan's IBAN with "IR" put in front of it.
    EXPECT_EQ(confirmation->values().destinationSHEBA, std::string("IR") + kParsaLoanIBAN);
    EXPECT_EQ(confirmation->values().amount.grouped(), "1,500,000");
    EXPECT_EQ(confirmation->values().tokenOrPin, "1");
    // Two token kinds are offered; row 0 of the picker is "05", which the final request carries.
    EXPECT_EQ(confirmation->values().tokenArray, (std::vector<std::string>{"05", "10"}));

    // The token's kind from the picker, then the token.
    driver.tapRow(confirmation->tableView(), {Confirmation::kPasswordSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker) << "the token picker is on top";
    driver.tapRow(picker->tableView(), {0, 0});
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), confirmation);
    driver.tapRow(confirmation->tableView(), {Confirmation::kPasswordSection, 1});
    driver.type(kParsaToken);
    confirmation->view()->endEditing(true);

    driver.tapRow(confirmation->tableView(), {Confirmation::kSendSection, 0});
    // Paying ends in an alert on the confirmation, not in a new screen.
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    EXPECT_FALSE(testing_support::isCovered());
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    // Two buttons: OK at index 0 and send by SMS at index 1, which the tap below uses.
    EXPECT_EQ(alert->buttonTitles,
              (std::vector<std::string>{text("APPLICATION_UI_OK"), text("APPLICATION_UI_SENDSMS")}));
    EXPECT_NE(alert->message.find(kParsaLoanIBAN), std::string::npos) << alert->message;
    EXPECT_NE(alert->message.find("1,500,000"), std::string::npos) << alert->message;
    // The balance is lower by exactly the typed 1,500,000.
    EXPECT_EQ(balanceOf(kSaraRial), before - 1500000);
    expectBookedOnce("lon", kSaraRial);

    // "Send by SMS": the composer takes the confirmation; once it is sent she is back on the inquiry.
    driver.tapAlertButton(1);
    // The composer is presented modally; the wait lets it come up before composers.last() is read.
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_TRUE(composers.last());
    // The SMS body is the alert's text word for word, and the composer opens with no recipients.
    EXPECT_EQ(composers.last()->body(), alert->message);
    EXPECT_TRUE(composers.last()->recipients().empty());
    composers.last()->send();
    // Both durations pass: the composer's dismissal and then the return to the inquiry.
    driver.advance(platform::kModalTransitionDuration + platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKAccountServicesViewController",
                                        "BKFacilitiesPaymentOutViewController"}));
    EXPECT_EQ(inquiry->facilitiescode(), kParsaLoanIBAN) << "the inquiry keeps its values";

    const std::string signedIn =
        std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 2u);
    // The last two requests are ln1, the inquiry, and lon, which adds the token and then "05", the
    // kind picked at row 0; both end in "|4.0".
    EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
              (std::vector<std::string>{signedIn + "ln1 j1 " + kParsaLoanIBAN + " 1500000 -|4.0",
                                        signedIn + "lon j1 " + kParsaLoanIBAN + " 1500000 - " + kParsaToken +
                                            " 05|4.0"}));
}

} // namespace
} // namespace other_bank_loan_end_to_end_test
