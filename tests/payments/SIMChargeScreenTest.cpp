// The charge code purchase: the operator and the price it sends, its checks in both modes, the values
// screened before anything goes, and how the alert of a bought code and the message composer end it.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKPaymentScreens.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "payments/BKCardSimChargeService.h"
#include "payments/BKOperatorCell.h"
#include "payments/BKSIMChargeViewController.h"
#include "payments/BKSelectSIMPriceViewController.h"
#include "platform/foundation/Text.h"
#include "platform/services/MessageComposeViewController.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/ScreenCover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sim_charge_screen_test {
namespace {

using testing_support::appendKeysToField;
using Screen = BKSIMChargeViewController;
using testing_support::ScriptedReply;

// The card number typed in card mode, which the request then carries as payer. The checks test
// cuts it to 15 digits or adds a 17th to get the wrong-number message.
const std::string kCard = "6045551012345670";
// The stack while the charge screen sits over the probe screen. Tests compare against it to show
// that no picker was pushed and that the screen has not left.
const std::vector<std::string> kPushed = {"BKProbeTableViewController", "BKSIMChargeViewController"};

// Expectations go through the string table, so they follow whatever text it holds for a key.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

class SIMChargeScreenTest : public ScreenTest {
protected:
    // Gives the shared utility the same context that storeAccount inserts into and saves.
    SIMChargeScreenTest() { BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext()); }

    // Sara's rial current account, the only one stored.
    void storeAccount() {
        // ASSERT_TRUE in this void helper only returns from it, so callers that need the account
        // should check for fatal failures.
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        // The code "j1" below comes back as the payer in the account-mode request, so the two must
        // change together.
        row->setAccountnumber("0100123456000");
        row->setAccountcode("j1");
        row->setName("01");
        platform::Error error;
        // A failed save reports the store's own error description.
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    // The screen as its openers make it: from the storyboard, its payment type set, pushed over another.
    std::shared_ptr<Screen> show(int type) {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(BKSIMChargeScreen::kIdentifier);
        // The cast yields null if the storyboard makes another class. The message then names that
        // class, and nullptr lets the caller's ASSERT_TRUE stop the test.
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (!screen)
            return nullptr;
        // The payment type is set before the push, as the openers set it.
        screen->setSIMChargePaymentType(type);
        // A probe screen below gives the stack its two entries, kPushed, and is what remains once
        // the charge screen pops.
        auto below = platform::ViewController::make<ProbeTableScreen>();
        driver.showScreen(below);
        below->navigationController()->pushViewController(screen, false);
        // Letting the push settle and laying out the table makes the rows exist before the helpers
        // ask for their cells.
        driver.runUntilIdle();
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    // A tap on the operator's logo in the operator cell.
    void tapOperator(Screen& screen, std::int32_t operatorIndex) {
        auto cell = std::dynamic_pointer_cast<BKOperatorCell>(
            screen.tableView()->cellForRowAtIndexPath({Screen::kOperatorSection, 0}));
        ASSERT_TRUE(cell);
        // Any index other than MCI and Irancell falls through to the Rightel logo.
        const auto logo = operatorIndex == BKOperatorMCI        ? cell->imgMCI()
                          : operatorIndex == BKOperatorIrancell ? cell->imgIrancell()
                                                                : cell->imgRightel();
        driver.tap(std::static_pointer_cast<platform::View>(logo));
    }

    // The price row opens the picker, whose row of `price` hands it back.
    void pickPrice(Screen& screen, const std::string& price) {
        driver.tapRow(screen.tableView(), {Screen::kPaymentSection, Screen::kAmountRow});
        // The picker is pushed with animation, so the clock must pass the transition before the
        // top screen is read.
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKSelectSIMPriceViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << ::testing::PrintToString(driver.navigationStack());
        // The picker must be given the operator chosen on the screen that opened it.
        EXPECT_EQ(picker->Operator(), screen.selectedOperator());
        const auto& prices = picker->allprice();
        // Prices are matched as listed, in plain digits such as "20000", not the grouped text a
        // row shows. The index found is the row tapped: a price at position 2 taps row 2.
        const auto found = std::find(prices.begin(), prices.end(), price);
        ASSERT_NE(found, prices.end()) << price;
        driver.tapRow(picker->tableView(), {0, static_cast<int>(found - prices.begin())});
        driver.advance(platform::kPushTransitionDuration);
        // The pick pops the picker, so the charge screen itself must be on top again.
        ASSERT_EQ(driver.visibleScreen().get(), &screen);
    }

    static std::string rowText(Screen& screen, int row) {
        auto cell = screen.tableView()->cellForRowAtIndexPath({Screen::kPaymentSection, row});
        // A missing cell gives "<no row>", so the comparison fails instead of dereferencing null.
        return cell ? cell->textLabel()->text() : "<no row>";
    }

    void tapBuy(Screen& screen) {
        // The single row of the send section is the buy button. Running until idle lets the
        // checks, the request and any reply finish.
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        driver.runUntilIdle();
    }

    // The one-button alert on screen, closed; its title and message.
    std::pair<std::string, std::string> takeAlert() {
        const auto alert = driver.visibleAlert();
        EXPECT_TRUE(alert);
        if (!alert)
            return {"<no alert>", ""};
        // Only one button, OK, is accepted; a second button would fail here.
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        // The alert is read after its button is tapped, so the returned pair describes the closed
        // alert.
        return {alert->title, alert->message};
    }

    // A member initializer, so the app exists before the constructor body hands its context to the
    // shared utility.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// The price waits for an operator; a price picked for one operator stays when another is taken, even
// one that does not sell it, and both go as they stand: "3" and "20000". The bank's refusal leaves
// every value in place.
TEST_F(SIMChargeScreenTest, TheOperatorAndThePriceGoAsChosenInEitherMode) {
    struct Case {
        int type;
        std::string payer;    // what the request carries before the operator
        std::string password; // typed
    };
    // One case per mode: a five-digit card password and a four-digit account password.
    const std::vector<Case> cases = {
        {kBKPayByCard, kCard, "84625"},
        {kBKPayFromAccount, "j1", "7391"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Account mode needs a stored account. Storing exactly one lets the payer row take it
        // without a picker.
        if (c.type == kBKPayFromAccount)
            storeAccount();
        auto screen = show(c.type);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->selectedOperator(), Screen::kNoOperator);
        EXPECT_EQ(rowText(*screen, Screen::kAmountRow), text("APPLICATION_UI_CHOOSEAMOUNT"));
        driver.tapRow(screen->tableView(), {Screen::kPaymentSection, Screen::kAmountRow});
        driver.advance(platform::kPushTransitionDuration);
        // Without an operator the price row raises this alert instead of pushing the picker.
        EXPECT_EQ(takeAlert(), std::make_pair(text("APPLICATION_UI_ATTENTION1"),
                                              text("APPLICATION_UI_PLEASESELECTOPERATOR")));
        EXPECT_EQ(driver.navigationStack(), kPushed) << "no picker without an operator";

        tapOperator(*screen, BKOperatorMCI);
        ASSERT_NO_FATAL_FAILURE(pickPrice(*screen, "20000"));
        // The row shows the currency word and the grouped amount, while the value kept stays
        // "20000".
        EXPECT_EQ(rowText(*screen, Screen::kAmountRow), text("rial") + " 20,000");
        // Switching to Rightel keeps the MCI price even though the Rightel list has no 20,000.
        tapOperator(*screen, BKOperatorRightel);
        EXPECT_EQ(screen->selectedOperator(), BKOperatorRightel);
        EXPECT_EQ(screen->amount().digits(), "20000");

        if (c.type == kBKPayByCard) {
            appendKeysToField(*screen, Screen::kCardNumberTag, kCard);
            // Sixteen typed digits come back grouped in fours with dashes.
            EXPECT_EQ(screen->fieldWithTag(Screen::kCardNumberTag)->text(), "6045-5510-1234-5670");
        } else {
            driver.tapRow(screen->tableView(), {Screen::kPaymentSection, Screen::kPayerRow});
            driver.advance(platform::kPushTransitionDuration);
            EXPECT_EQ(driver.navigationStack(), kPushed) << "one account is chosen without the picker";
            ASSERT_TRUE(screen->selectedAccount());
        }
        appendKeysToField(*screen, Screen::kPasswordTag, c.password);
        // The mode picks the command word. The card case expects "scc 6045551012345670 3 20000
        // 84625": word, payer, operator, plain amount, password.
        const std::string word = c.type == kBKPayByCard ? "scc" : "sca";
        // The reply's key after the word and "1" becomes the message of the attention alert
        // checked below.
        network->expect(request(word + " " + c.payer + " 3 20000 " + c.password),
                        ScriptedReply::ok(word + "1charge.price.unknown"));
        tapBuy(*screen);
        // Zero unmet expectations shows the exact request line was sent.
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
        EXPECT_EQ(takeAlert(),
                  std::make_pair(text("APPLICATION_UI_ATTENTION"), text("charge.price.unknown")));
        EXPECT_EQ(driver.navigationStack(), kPushed);
        EXPECT_EQ(screen->amount().digits(), "20000");
        EXPECT_EQ(screen->password(), c.password);
        // No cover may remain once the reply's alert is closed.
        EXPECT_FALSE(testing_support::isCovered());
    }
}

// Every failed check in one alert, in the order account, price, card, password; nothing goes.
TEST_F(SIMChargeScreenTest, ChecksJoinEveryFailureInTheOrderOfTheMode) {
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNTN");
    const std::string enterCard = text("APPLICATION_UI_PLEASEENTERCARDNUMBER");
    const std::string wrongCard = text("APPLICATION_UI_WRONGCARDNUMBER");
    const std::string enterSecond = text("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    const std::string secondLength = text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterAccountPassword = text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    const std::string accountPasswordLength = text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    struct Case {
        int type;
        bool price;
        std::string card;
        std::string password; // typed; a key past the field's limit is refused
        std::string failures;
    };
    // Each fixture is fresh, so account mode never has a stored account and "choose account"
    // leads. A 15-digit or 17-digit card gives the wrong-number message. Passwords of 4 and 3 keys
    // give the length messages. Of 13 keys only 12 are kept, which passes.
    const std::vector<Case> cases = {
        {kBKPayByCard, false, "", "", enterAmount + "\n" + enterCard + "\n" + enterSecond},
        {kBKPayFromAccount, false, "", "", chooseAccount + "\n" + enterAmount + "\n" + enterAccountPassword},
        {kBKPayByCard, true, kCard.substr(0, 15), "8462", wrongCard + "\n" + secondLength},
        {kBKPayByCard, true, kCard + "1", "1234567890123", wrongCard}, // the thirteenth key is refused
        {kBKPayFromAccount, false, "", "739",
         chooseAccount + "\n" + enterAmount + "\n" + accountPasswordLength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.card + " " + c.password);
        auto screen = show(c.type);
        ASSERT_TRUE(screen);
        if (c.price) {
            tapOperator(*screen, BKOperatorIrancell);
            ASSERT_NO_FATAL_FAILURE(pickPrice(*screen, "50000"));
        }
        if (c.type == kBKPayByCard)
            appendKeysToField(*screen, Screen::kCardNumberTag, c.card);
        appendKeysToField(*screen, Screen::kPasswordTag, c.password);
        // The password is capped at 12 UTF-16 units in card mode and 4 in account mode.
        EXPECT_LE(platform::utf16Length(screen->password()), c.type == kBKPayByCard ? 12u : 4u);
        tapBuy(*screen);
        EXPECT_EQ(takeAlert(), std::make_pair(text("APPLICATION_UI_ATTENTION1"), c.failures));
        // No case reaches the network.
        EXPECT_EQ(network->transferCount(), 0u);
    }
}

// A password holding a blank passes the checks and is stopped before anything goes.
TEST_F(SIMChargeScreenTest, APasswordWithABlankIsNotSent) {
    auto screen = show(kBKPayByCard);
    ASSERT_TRUE(screen);
    tapOperator(*screen, BKOperatorMCI);
    ASSERT_NO_FATAL_FAILURE(pickPrice(*screen, "1000000"));
    EXPECT_EQ(rowText(*screen, Screen::kAmountRow), text("rial") + " 1,000,000");
    appendKeysToField(*screen, Screen::kCardNumberTag, kCard);
    // Pasted: the number pad has no blank key.
    testing_support::pasteIntoField(*screen, Screen::kPasswordTag, "846 25");
    // The checks see nothing wrong with the blank, so only the screening before sending stops it.
    EXPECT_EQ(screen->failedChecks(), "");
    tapBuy(*screen);
    // The message is the screening refusal built for the blank itself.
    EXPECT_EQ(takeAlert(), std::make_pair(text("APPLICATION_UI_ATTENTION1"), BKScreeningRefusal(" ")));
    EXPECT_EQ(network->transferCount(), 0u);
    EXPECT_FALSE(testing_support::isCovered());
}

// The bought code's alert: OK leaves the screen; the other button opens the composer with the code's
// text and no recipient, and the screen leaves once the composer reports cancelled, sent or failed. Any
// other ending leaves both where they are.
TEST_F(SIMChargeScreenTest, TheBoughtCodeLeavesThroughItsAlertOrTheComposer) {
    const std::string code = "MCI charge of 20,000 Rial bought at 09:05:07.";
    struct Case {
        bool sendSms;
        int result; // the composer's ending
        bool leaves;
    };
    // The OK button leaves at once. After the send button, composer results 0, 1 and 2 close it
    // and pop the screen, while 3 leaves both in place.
    const std::vector<Case> cases = {
        {false, 0, true}, {true, 0, true}, {true, 1, true}, {true, 2, true}, {true, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sendSms) + " " + std::to_string(c.result));
        // A new recorder per case, so last() and composers() see only this case's composer.
        testing_support::RecordingMessageComposers composers;
        auto screen = show(kBKPayByCard);
        ASSERT_TRUE(screen);
        auto command = BKCardSimChargeService::create();
        // The success callback is called directly with a fresh service, so no request is made.
        screen->cardSimChargeServiceSeccessNSendSMSWithString(*command, code);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, code);
        EXPECT_EQ(alert->buttonTitles,
                  (std::vector<std::string>{text("APPLICATION_UI_OK"), text("APPLICATION_UI_SENDSMS")}));
        // Button 1 is the send button; button 0 is OK.
        driver.tapAlertButton(c.sendSms ? 1 : 0);
        driver.advance(platform::kPushTransitionDuration);
        if (c.sendSms) {
            EXPECT_EQ(driver.navigationStack(), kPushed) << "the screen waits for the composer";
            ASSERT_TRUE(composers.last());
            EXPECT_EQ(composers.last()->body(), code);
            EXPECT_TRUE(composers.last()->recipients().empty());
            EXPECT_EQ(screen->presentedViewController(), composers.last());
            composers.finish(static_cast<platform::MessageComposeResult>(c.result));
            driver.advance(platform::kPushTransitionDuration);
            EXPECT_EQ(!screen->presentedViewController(), c.leaves) << "the composer closes";
        } else {
            EXPECT_TRUE(composers.composers().empty());
        }
        // Leaving pops the charge screen, leaving the probe screen alone on the stack.
        EXPECT_EQ(driver.navigationStack(),
                  c.leaves ? std::vector<std::string>{"BKProbeTableViewController"} : kPushed);
    }
}

} // namespace
} // namespace sim_charge_screen_test
