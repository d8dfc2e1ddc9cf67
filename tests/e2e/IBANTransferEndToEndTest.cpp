// A returning customer sends money to another bank's account by its IBAN, against the local HTTPS test
// bank: from the account services' transfer sheet she picks the source, types the IBAN into the
// saved-entry list, the amount and a payment identifier; the confirmation names the owner and the bank;
// a wrong password is told over the confirmation, which she corrects there, and the receipt follows. The
// transfer on one screen, without the inquiry, books the same way.
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "transfers/BKPayaTransferOneStageViewController.h"
#include "transfers/BKPayaTransferStepTwoViewController.h"
#include "transfers/BKPayaTransferViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace iban_transfer_end_to_end_test {
namespace {

using testing_support::typeKeyByKey;

using Form = BKPayaTransferViewController;
using Confirmation = BKPayaTransferStepTwoViewController;
using Receipt = BKTransferReceiptTableViewController;
using OneStep = BKPayaTransferOneStageViewController;

// Source account for every test here; the same number looks up its balance and password in the
// test bank's data and must appear as the receipt's source.
constexpr const char* kSaraRial = "0100123456000";
// Nava Tehrani's account at bank 090.
constexpr const char* kNavaIBAN = "070900000000001234567890";

// Adds the two steps the tests share, reaching the interbank form and picking the source account,
// to the logged-in fixture.
class IBANTransferEndToEndTest : public SaraLoggedInTest {
protected:
    // Main menu, account services, the transfer tile and the sheet's interbank transfer.
    std::shared_ptr<Form> openForm() {
        // From the account services, the transfer command opens a sheet; one simulated second lets
        // it appear before it is read.
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        driver.tapText(text("MESSAGECOMMAND_CT_TITLE"));
        driver.advance(1.0);
        const auto sheet = driver.visibleAlert();
        EXPECT_TRUE(sheet) << "the transfer sheet is shown";
        // Returns null when no sheet shows or it has fewer than four buttons, so index 3 below is
        // never read out of range; callers then stop on their ASSERT_TRUE of the result.
        if (!sheet || sheet->buttonTitles.size() < 4)
            return nullptr;
        EXPECT_EQ(sheet->buttonTitles[3], text("APPLICATION_UI_TRANSFERPAYA"));
        driver.tapAlertButton(3);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKMainViewController", "BKAccountServicesViewController",
                                            "BKPayaTransferViewController"}));
        // A null result here means the top screen is not the interbank form, even if the stack
        // check above only failed softly.
        return std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    }

    // Uses ASSERT, which only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test too.
    void chooseHerRialAccount(BKSourceAccountFormViewController& form) {
        pickAccount(form.tableView(), {BKSourceAccountFormViewController::kAccountSection, 0}, kSaraRial);
        ASSERT_TRUE(form.selectedAccount());
    }
};

TEST_F(IBANTransferEndToEndTest, SaraSendsRialsToAnotherBankInTwoStepsToTheReceipt) {
    // Read before anything is sent, so both the failed and the successful send can be measured
    // against it.
    const std::int64_t before = balanceOf(kSaraRial);
    auto form = openForm();
    ASSERT_TRUE(form);

    ASSERT_NO_FATAL_FAILURE(chooseHerRialAccount(*form));

    // The IBAN goes through the saved-entry list's search bar, typed with blanks as it is printed.
    driver.tap(testing_support::textFieldAt(*form->tableView(), {Form::kIBANSection, 0}));
    // Tapping the IBAN field presents the saved-entry list modally instead of taking the keys
    // itself.
    driver.advance(platform::kModalTransitionDuration);
    auto navigation =
        std::dynamic_pointer_cast<platform::NavigationController>(form->presentedViewController());
    ASSERT_TRUE(navigation) << "the saved-entry list opens";
    ASSERT_TRUE(std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController()));
    for (char key : std::string(kNavaIBAN))
        driver.type(std::string(1, key));
    driver.tapText(text("APPLICATION_UI_OK"));
    driver.advance(platform::kModalTransitionDuration);
    // The form keeps the bare digits without the "IR" prefix that the confirmation and receipt
    // add.
    EXPECT_EQ(form->destinationSHEBA(), kNavaIBAN);

    auto amount = testing_support::textFieldAt(*form->tableView(), {Form::kAmountSection, 0});
    ASSERT_TRUE(amount);
    driver.tap(amount);
    // Each digit goes straight into the amount field one character at a time; the form reports the
    // ungrouped "2500000", which the confirmation shows as "2,500,000".
    for (char key : std::string("2500000"))
        amount->insertText(std::string(1, key));
    // The second row of the amount section holds the payment identifier, which then takes the
    // typed keys.
    driver.tapRow(form->tableView(), {Form::kAmountSection, 1});
    driver.type("INV-2041");
    EXPECT_EQ(form->amount(), "2500000");
    EXPECT_EQ(form->paymentid(), "INV-2041");

    driver.tapRow(form->tableView(), {Form::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }))
        << "no answer from the bank";
    driver.advance(platform::kPushTransitionDuration);
    // The streamed message is only built when the assertion fails, that is, when an alert exists
    // to read.
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(confirmation->values().customerName, "Nava Tehrani");
    // "IR" + "070900000000001234567890" gives "IR070900000000001234567890" as shown to the
    // customer.
    EXPECT_EQ(confirmation->values().destinationSHEBA, std::string("IR") + kNavaIBAN);
    EXPECT_EQ(confirmation->values().amount.grouped(), "2,500,000");
    // The bank's name on one line, its words joined by no-break spaces.
    EXPECT_NE(
        confirmation->headerText().find(platform::replacingOccurrences(text("090.title"), " ", "\u00A0")),
        std::string::npos)
        << confirmation->headerText();

    // A wrong password is told over the confirmation, which keeps her there.
    const auto send = [&](const std::string& password) {
        // The same steps serve both tries; a failing ASSERT in this lambda only returns from it,
        // so each call is wrapped in ASSERT_NO_FATAL_FAILURE.
        driver.tapRow(confirmation->tableView(), {Confirmation::kPasswordSection, 0});
        auto field =
            testing_support::textFieldAt(*confirmation->tableView(), {Confirmation::kPasswordSection, 0});
        ASSERT_TRUE(field);
        ASSERT_TRUE(testing_support::pasteText(*field, password));
        driver.tapRow(confirmation->tableView(), {Confirmation::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] {
            return std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()) || driver.visibleAlert();
        })) << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
    };
    ASSERT_NO_FATAL_FAILURE(send("1111"));
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("acc.wrongpassword"));
    // Dismissing the alert must leave the confirmation on top, and the unchanged balance shows the
    // refused send booked nothing.
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.visibleScreen(), confirmation);
    EXPECT_EQ(balanceOf(kSaraRial), before);

    // The second try uses the password the test bank holds for the account, so this send is
    // accepted.
    ASSERT_NO_FATAL_FAILURE(send(bank.bank().data().findAccount(kSaraRial)->password));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(receipt->source(), kSaraRial);
    EXPECT_EQ(receipt->destination(), std::string("IR") + kNavaIBAN);
    EXPECT_EQ(receipt->ownerName(), "Nava Tehrani");
    EXPECT_EQ(receipt->amount(), "2,500,000");
    EXPECT_EQ(receipt->destTransferType(), Receipt::kIBAN);
    ASSERT_TRUE(receipt->smsContent());
    // The receipt's SMS text must carry the receipt's own trace number.
    EXPECT_NE(receipt->smsContent()->find(receipt->traceNo()), std::string::npos) << *receipt->smsContent();
    // Only the accepted send moves money: the balance drops by exactly 2,500,000 once.
    EXPECT_EQ(balanceOf(kSaraRial), before - 2500000);

    const std::string signedIn =
        std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    const auto requests = bank.bank().requests();
    // At least the inquiry and the two sends must have been made before the last three are
    // compared.
    ASSERT_GE(requests.size(), 3u);
    // In order: the inquiry sends tn6 with no password, then both sends use tn5 with the same
    // fields plus the typed password, first "1111", then the accepted one; each ends with "|4.0".
    EXPECT_EQ(std::vector<std::string>(requests.end() - 3, requests.end()),
              (std::vector<std::string>{signedIn + "tn6 j1 " + kNavaIBAN + " 2500000 INV-2041|4.0",
                                        signedIn + "tn5 j1 " + kNavaIBAN + " 2500000 INV-2041 1111|4.0",
                                        signedIn + "tn5 j1 " + kNavaIBAN + " 2500000 INV-2041 7391|4.0"}));
    // The shared helper gets the confirmation's send row, the tn5 command and the source account
    // twice.
    expectBookedOnceAndSpent({confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}},
                             "tn5", kSaraRial, kSaraRial);
}

// The one-screen transfer (made by its class name, as no menu leads to it) sends "tn5" at once, with the
// account's password; its receipt names no owner, and Back from it lands on the spent form.
TEST_F(IBANTransferEndToEndTest, AnOrderWhoseOutcomeIsUnknownAsksBeforeALikeOne) {
    // Read from the test bank's data so the confirmation step below sends an accepted password.
    const auto password = bank.bank().data().findAccount(kSaraRial)->password;
    // Yields an empty SendRow when the confirmation is not on top, so the helper can see the flow
    // broke; otherwise it types the password and hands back the confirmation's send row.
    const auto typeItsPassword = [&] {
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        if (!confirmation)
            return SendRow{};
        driver.tapRow(confirmation->tableView(), {Confirmation::kPasswordSection, 0});
        driver.type(password);
        return SendRow{confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}};
    };
    expectALikeOrderAsksFirst(
        [&] {
            // Returns an empty row rather than failing hard, since ASSERT cannot be used in a
            // lambda that returns a value.
            auto form = openForm();
            if (!form)
                return SendRow{};
            chooseHerRialAccount(*form);
            driver.tap(testing_support::textFieldAt(*form->tableView(), {Form::kIBANSection, 0}));
            driver.advance(platform::kModalTransitionDuration);
            // Here the IBAN is typed in one call rather than key by key.
            driver.type(kNavaIBAN);
            driver.tapText(text("APPLICATION_UI_OK"));
            driver.advance(platform::kModalTransitionDuration);
            auto amount = testing_support::textFieldAt(*form->tableView(), {Form::kAmountSection, 0});
            driver.tap(amount);
            for (char key : std::string("2500000"))
                amount->insertText(std::string(1, key));
            driver.tapRow(form->tableView(), {Form::kSendSection, 0});
            // EXPECT rather than ASSERT for the same reason; if no confirmation came,
            // typeItsPassword returns the empty row.
            EXPECT_TRUE(
                env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }));
            driver.advance(platform::kPushTransitionDuration);
            return typeItsPassword();
        },
        {Form::kSendSection, 0}, typeItsPassword, kSaraRial, true);
}

TEST_F(IBANTransferEndToEndTest, SaraSendsRialsToAnotherBankInOneStepOnce) {
    const std::int64_t before = balanceOf(kSaraRial);
    const std::string password = bank.bank().data().findAccount(kSaraRial)->password;
    // Built from the catalog by class name and pushed directly; a failed cast leaves null and
    // stops the test.
    auto form =
        std::dynamic_pointer_cast<OneStep>(BKScreenCatalog::make("BKPayaTransferOneStageViewController"));
    ASSERT_TRUE(form);
    driver.rootNavigationController()->pushViewController(form, true);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_NO_FATAL_FAILURE(chooseHerRialAccount(*form));
    // The password is entered before the IBAN on this screen, and the send carries it directly.
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver, form->fieldWithTag(OneStep::kPasswordTag), password));
    ASSERT_NO_FATAL_FAILURE(typeThroughSavedEntries(*form, OneStep::kIBANTag, kNavaIBAN));
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver, form->fieldWithTag(OneStep::kAmountTag), "2500000"));
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver, form->fieldWithTag(OneStep::kPaymentIdTag), "INV-2041"));
    EXPECT_EQ(form->destinationSHEBA(), kNavaIBAN);
    EXPECT_EQ(form->transferAmount(), "2500000");

    // One tap both sends and books; no confirmation screen comes in between.
    driver.tapRow(form->tableView(), {OneStep::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }))
        << "no answer from the bank";
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(testing_support::isCovered());
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(receipt->destination(), std::string("IR") + kNavaIBAN);
    // ownerName is empty because no inquiry ran to name the owner.
    EXPECT_FALSE(receipt->ownerName()) << "no inquiry named the owner";
    EXPECT_EQ(receipt->amount(), "2,500,000");
    EXPECT_EQ(balanceOf(kSaraRial), before - 2500000);
    // Only the tn5 send with the password appended is expected last, with no tn6 inquiry sent
    // ahead of it.
    EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile +
                                                 "&user=" + sara::kUserCode + "&msg=tn5 j1 " + kNavaIBAN +
                                                 " 2500000 INV-2041 " + password + "|4.0");
    // Unlike the two-step test, the send row given to the helper is the form's own.
    expectBookedOnceAndSpent({form, form->tableView(), {OneStep::kSendSection, 0}}, "tn5", kSaraRial,
                             kSaraRial);
}

} // namespace
} // namespace iban_transfer_end_to_end_test
