// The confirmations of the two signed transfers through one table: the summary, the order they send (no
// password, token or deposit identifier; the amount bare) and the three outcomes.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "core/orders/BKOrderSighting.h"
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Controller.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Service.h"
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep2.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/ScreenCover.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKTheme.h"
#include "ui/BKTransferCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace signed_transfer_confirmation_test {
namespace {

using Screen = BKSignedTransferConfirmationViewController;
using testing_support::ScriptedReply;

// Account numbers and owner shared by the inquiry values, the expected request, the summary rows
// and the receipt.
const std::string kSaraRial = "0100123456000";
const std::string kRezaRial = "0100987654002";
const std::string kOwner = "Reza Karimi";

// Titles are compared through the app's own lookup, so these checks follow whatever the
// localization holds for each key.
std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

// One kind of signed transfer as its confirmation meets the world.
struct Kind {
    // Used only to label SCOPED_TRACE output.
    const char* name;
    // Passed to BKInstantiateLanguageScreen; it differs from the class the screen reports.
    const char* identifier;
    // Expected from the made screen, and used as the confirmation's entry in the navigation stack.
    const char* className;
    // Word that begins the expected order request and the scripted replies.
    const char* orderWord;
    // Title key of the destination summary row, the one row whose title differs between the kinds.
    const char* destinationTitleKey;
    // Tells the screen the SMS offer that no order sends.
    std::function<void(Screen&, const std::string& text, const std::string& sms)> offerSMS;
};

// Each offerSMS casts the shared Screen reference to its own controller; a dynamic_cast on a
// reference throws std::bad_cast if the identifier made another class.
const Kind kKinds[] = {
    {"digital signature", "digitalSignatureFundTransferStep2Controller",
     "BKDigitalSignatureFundTransferStep2Controller", "ps2", "APPLICATION_UI_SIGNEDTRANSFER_TO",
     [](Screen& screen, const std::string& text, const std::string& sms) {
         // A new command stands in as the sender: the success callback is called directly, with no
         // network exchange.
         auto command = BKDigitalSignatureFundTransferStep2Service::create();
         dynamic_cast<BKDigitalSignatureFundTransferStep2Controller&>(screen)
             .digitalSignatureFundTransferStep2SuccessNSendSMSWithStringAndSMSContent(*command, text, sms);
     }},
    {"multi-signatory", "digaranDigital2", "BKEnteghalDigaranEmzaDigitalStep2", "pl2",
     "APPLICATION_UI_DESTINATIONACCOUNTNUMBER",
     [](Screen& screen, const std::string& text, const std::string& sms) {
         auto command = BKDigaranEmzaDigitalStep2Service::create();
         dynamic_cast<BKEnteghalDigaranEmzaDigitalStep2&>(screen)
             .digaranEmzaDigitalStep2ServiceSeccessNSendSMSWithStringAndSMSContent(*command, text, sms);
     }},
};

class SignedTransferConfirmationTest : public ScreenTest {
protected:
    // The confirmation of `kind` over a stand-in form, given the inquiry's answer for Sara's rial
    // account.
    std::shared_ptr<Screen> open(const Kind& kind) {
        form = platform::ViewController::make<ProbeTableScreen>("Form");
        driver.showScreen(form);
        // The generic pointer is kept because pushViewController takes it; the cast pointer is
        // kept because the test needs the confirmation's own methods.
        auto made = BKInstantiateLanguageScreen(kind.identifier);
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << "made " << (made ? made->className() : "nothing");
        // A wrong class yields null here, and every caller stops on ASSERT_TRUE.
        if (!screen)
            return nullptr;
        EXPECT_EQ(screen->className(), kind.className);
        // The stored account's code "j1" is what the order sends; values.AccountCode "1" does not
        // appear in the request.
        auto account =
            app->managedObjectContext()->insertNewObjectForEntityForName<Account>(Account::kEntityName);
        account->setAccountnumber(kSaraRial);
        account->setAccountcode("j1");
        BKSignedTransferConfirmation values;
        values.AccountCode = "1";
        values.AccountNumber = kSaraRial;
        // Shown as "2,500,000" in the summary and sent bare as "2500000".
        values.Amount = *BKAmount::fromDigits("2500000");
        values.Accuont = account;
        values.DestinationAccountNumber = kRezaRial;
        // Set like the inquiry's flag, yet absent from the expected request.
        values.tokenOrPin = "1";
        values.destAccountOwner = kOwner;
        // The values are handed over before the push, so the table is built from them on its first
        // layout.
        screen->setTransfer(std::move(values));
        form->navigationController()->pushViewController(made, true);
        // The push transition must finish and the table must be laid out before
        // cellForRowAtIndexPath returns cells.
        driver.advance(platform::kPushTransitionDuration);
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    void send(const Kind& kind, Screen& screen, const ScriptedReply& reply) {
        // The whole request is matched: word, account code, destination and bare amount, with
        // nothing more, so an added field would leave the reply unsent.
        network->expect(request(std::string(kind.orderWord) + " j1 " + kRezaRial + " 2500000"), reply);
        // The single row of the send section starts the order, and runUntilIdle delivers the
        // scripted reply.
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        driver.runUntilIdle();
    }

    // The stack while the confirmation is on top; the receipt test adds the receipt to it.
    std::vector<std::string> stackOf(const Kind& kind) const { return {"Form", kind.className}; }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<ProbeTableScreen> form;
};

TEST_F(SignedTransferConfirmationTest, TheSummaryRepeatsTheInquirysTransfer) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto screen = open(kind);
        ASSERT_TRUE(screen);
        auto& table = *screen->tableView();
        // Two sections: four summary rows and one send row.
        EXPECT_EQ(screen->numberOfSectionsInTableView(table), 2);
        EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, Screen::kSummarySection), 4);
        EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, Screen::kSendSection), 1);
        // Expected row order: source account, owner, destination (its title depends on the kind),
        // then the grouped amount.
        const std::pair<std::string, std::string> rows[] = {
            {text("APPLICATION_UI_ACCOUNTNUMBER"), kSaraRial},
            {text("APPLICATION_UI_RECEIPTNAME"), kOwner},
            {text(kind.destinationTitleKey), kRezaRial},
            {text("APPLICATION_UI_AMOUNT"), "2,500,000"},
        };
        for (int row = 0; row < 4; ++row) {
            auto cell = std::dynamic_pointer_cast<BKTransferCell>(
                table.cellForRowAtIndexPath({Screen::kSummarySection, row}));
            ASSERT_TRUE(cell) << row;
            EXPECT_EQ(cell->titleLabel()->text(), rows[row].first);
            EXPECT_EQ(cell->valueLabel()->text(), rows[row].second);
        }
        auto sendRow = table.cellForRowAtIndexPath({Screen::kSendSection, 0});
        ASSERT_TRUE(sendRow);
        EXPECT_EQ(sendRow->textLabel()->text(), text("APPLICATION_UI_SENDDATA"));
        // Only the summary section has a header view, 50 high; the send section returns none.
        EXPECT_EQ(screen->tableViewHeightForHeaderInSection(table, Screen::kSummarySection), 50);
        EXPECT_TRUE(screen->tableViewViewForHeaderInSection(table, Screen::kSummarySection));
        EXPECT_FALSE(screen->tableViewViewForHeaderInSection(table, Screen::kSendSection));
    }
}

// The order goes with the account's code, the destination and the amount without its commas, and no
// password, token or deposit identifier; a server text takes the customer back to the form and is
// shown there.
TEST_F(SignedTransferConfirmationTest, ARefusalGoesBackToTheFormAndShowsTheTextThere) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto screen = open(kind);
        ASSERT_TRUE(screen);
        send(kind, *screen, ScriptedReply::ok(std::string(kind.orderWord) + "1ps.signature.none"));
        // A refusal pops the confirmation, leaving only the form.
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"Form"});
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        // The expected text has no "[0]" left, so the confirmation fills both markers before
        // showing the refusal.
        EXPECT_EQ(alert->message,
                  "This account has no digital signature. Register one at "
                  "https://www.rovanta.example; the steps are at https://www.rovanta.example too.");
        // Once the alert is dismissed the form is visible and no cover remains, so this path also
        // removes the cover that sending put up.
        driver.tapAlertButton(0);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.visibleScreen(), form);
        EXPECT_FALSE(testing_support::isCovered());
    }
    // Each kind consumed its one expected order request.
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

TEST_F(SignedTransferConfirmationTest, ABookedTransferOpensTheCommonReceipt) {
    // Source, destination, 8-digit time, 4-digit trace and amount, packed into the reply's one
    // field; with no second field there is no balance.
    const std::string record = kSaraRial + kRezaRial + "14030521" + "7001" + "2500000";
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto screen = open(kind);
        ASSERT_TRUE(screen);
        send(kind, *screen,
             ScriptedReply::ok(std::string(kind.orderWord) + "0|" + *test_bank::packMarkedDigitPairs(record) +
                               "|"));
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert());
        // On success the receipt is pushed above the confirmation, which stays in the stack,
        // unlike after a refusal.
        auto stack = stackOf(kind);
        stack.push_back("BKTransferReceiptTableViewController");
        EXPECT_EQ(driver.navigationStack(), stack);
        auto receipt =
            std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(driver.visibleScreen());
        ASSERT_TRUE(receipt);
        EXPECT_EQ(receipt->source(), kSaraRial);
        EXPECT_EQ(receipt->destination(), kRezaRial);
        // The record holds no owner, so the receipt takes it from the confirmation's values.
        EXPECT_EQ(receipt->ownerName(), kOwner);
        EXPECT_EQ(receipt->amount(), "2,500,000");
        EXPECT_EQ(receipt->time(), "1403/05/21");
        EXPECT_EQ(receipt->traceNo(), "7001");
        EXPECT_EQ(receipt->srcTransferType(), BKTransferReceiptTableViewController::kAccount);
        EXPECT_EQ(receipt->destTransferType(), BKTransferReceiptTableViewController::kAccount);
        ASSERT_TRUE(receipt->smsContent());
        // The receipt and the screen hold the same SMS text, and the second check shows that this
        // text carries the record's time.
        EXPECT_EQ(*receipt->smsContent(), screen->smsContent());
        EXPECT_NE(screen->smsContent().find("1403/05/21"), std::string::npos) << screen->smsContent();
        // She reads the receipt: the other kind moves the same money, which would otherwise ask first
        // after a booking she has not seen.
        driver.advance(kBKOutcomeSeenAfterSeconds);
    }
}

// The SMS offer: "OK" goes back to the form; "Send by SMS" opens the composer with the text, and the
// screen goes back once the composer has finished.
TEST_F(SignedTransferConfirmationTest, AnSmsOfferGoesBackOnceAnswered) {
    for (const auto& kind : kKinds) {
        for (const bool sendSms : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (sendSms ? ": send by SMS" : ": OK"));
            // A recorder is created on each pass, before the screen opens, so composers.last()
            // only sees this pass's composer.
            testing_support::RecordingMessageComposers composers;
            auto screen = open(kind);
            ASSERT_TRUE(screen);
            // The offer is triggered directly with a short text and SMS body, without sending an
            // order.
            kind.offerSMS(*screen, "Sent.", "body");
            const auto alert = driver.visibleAlert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
            EXPECT_EQ(alert->message, "Sent.");
            // OK is button 0 and "Send SMS" is button 1, the indexes tapAlertButton uses below.
            EXPECT_EQ(alert->buttonTitles,
                      (std::vector<std::string>{text("APPLICATION_UI_OK"), text("APPLICATION_UI_SENDSMS")}));
            driver.tapAlertButton(sendSms ? 1 : 0);
            driver.advance(platform::kPushTransitionDuration);
            if (sendSms) {
                // While the composer is open the confirmation stays on the stack.
                EXPECT_EQ(driver.navigationStack(), stackOf(kind)) << "the screen waits for the composer";
                ASSERT_TRUE(composers.last());
                EXPECT_EQ(composers.last()->body(), "body");
                // The composer gets the body only; no recipient is filled in.
                EXPECT_TRUE(composers.last()->recipients().empty());
                // Finishing with Sent is what lets the confirmation pop back to the form.
                composers.finish(platform::MessageComposeResult::Sent);
                driver.advance(platform::kPushTransitionDuration);
            }
            EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"Form"});
        }
    }
}

} // namespace
} // namespace signed_transfer_confirmation_test
