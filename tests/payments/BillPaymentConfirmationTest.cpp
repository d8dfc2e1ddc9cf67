// The bill payment's confirmation: what it repeats of the inquiry, the password's bounds by payment
// type, and what goes to the server.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKPaymentScreens.h"
#include "core/BKLocalization.h"
#include "payments/BKBillPaymentStepTwoViewController.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bill_payment_confirmation_test {
namespace {

using Screen = BKBillPaymentStepTwoViewController;
using testing_support::ScriptedReply;

std::string text(const char* key) {
    return BKLocalizedString(key);
}

class BillPaymentConfirmationTest : public ScreenTest {
protected:
    // The confirmation as the form fills and pushes it, over a screen that stands for the form.
    std::shared_ptr<Screen> show(int type) {
        auto below = platform::ViewController::make<ProbeTableScreen>();
        driver.showScreen(below);
        auto screen = std::dynamic_pointer_cast<Screen>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier)));
        if (!screen)
            return nullptr;
        screen->setBillPaymentType(type);
        screen->setCardNumber("6037991234567890");
        screen->setAccountNumber("0100123456000");
        screen->setBillID("7748521019");
        screen->setPaymentID("12000027");
        screen->setAmount("1200000");
        screen->setBillType("b02");
        below->navigationController()->pushViewController(screen, false);
        driver.runUntilIdle();
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    std::string rowText(Screen& screen, int row) {
        auto cell = screen.tableView()->cellForRowAtIndexPath({Screen::kSummarySection, row});
        return cell ? cell->textLabel()->text() : "<no row>";
    }

    // Taps the password field and types into it key by key; how many keys it took.
    int typePassword(Screen& screen, std::string_view keys) {
        auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
            screen.tableView()->cellForRowAtIndexPath({Screen::kPasswordSection, 0}));
        EXPECT_TRUE(cell);
        if (!cell)
            return 0;
        driver.tap(cell->textValue());
        int taken = 0;
        for (char key : keys)
            taken += cell->textValue()->insertText(std::string(1, key)) ? 1 : 0;
        return taken;
    }
};

// Every row of the summary reads "caption : value" but the card's, which has no colon; the bill type
// is shown by its text. The password row asks for the payment type's password, hidden.
TEST_F(BillPaymentConfirmationTest, TheSummaryRepeatsTheInquiry) {
    const std::string cardRow = text("APPLICATION_UI_CARDNUMBER") + " 6037991234567890";
    const std::string accountRow = text("APPLICATION_UI_ACCOUNTNUMBER") + " : 0100123456000";
    struct Case {
        int type;
        std::string numberRow;
        std::string passwordCaption;
    };
    const std::vector<Case> cases = {
        {kBKPayByCard, cardRow, text("APPLICATION_UI_SECONDCARDPASSWORD")},
        {kBKPayFromAccount, accountRow, text("APPLICATION_UI_ACCOUNTPASSWORD")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto screen = show(c.type);
        ASSERT_TRUE(screen);
        EXPECT_EQ(rowText(*screen, Screen::kNumberRow), c.numberRow);
        EXPECT_EQ(rowText(*screen, Screen::kBillIDRow), text("APPLICATION_UI_BILLID") + " : 7748521019");
        EXPECT_EQ(rowText(*screen, Screen::kPaymentIDRow), text("APPLICATION_UI_PAYMENTID") + " : 12000027");
        EXPECT_EQ(rowText(*screen, Screen::kBillTypeRow),
                  text("APPLICATION_UI_BILLTYPE") + " : " + text("b02"));
        EXPECT_NE(text("b02"), "b02");
        EXPECT_EQ(rowText(*screen, Screen::kAmountRow), text("APPLICATION_UI_AMOUNT") + " : 1200000");
        auto password = std::dynamic_pointer_cast<BKTextFieldCell>(
            screen->tableView()->cellForRowAtIndexPath({Screen::kPasswordSection, 0}));
        ASSERT_TRUE(password);
        EXPECT_EQ(password->customTextLabel()->text(), c.passwordCaption);
        EXPECT_TRUE(password->textValue()->isSecureTextEntry());
    }
}

// The card's second password takes 5 to 12 characters and refuses a 13th while typed; the account's
// takes exactly 4 and refuses a 5th. A password that passes goes with the inquiry's numbers.
TEST_F(BillPaymentConfirmationTest, ThePasswordKeepsItsBoundsByPaymentType) {
    struct Case {
        int type;
        std::string keys;
        int taken;
        std::string failure; // "" when the payment goes
    };
    const std::vector<Case> cases = {
        {kBKPayByCard, "", 0, text("APPLICATION_UI_PLEASEENTERCARDPASSWORD")},
        {kBKPayByCard, "1234", 4, text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT")},
        {kBKPayByCard, "12345", 5, ""},
        {kBKPayByCard, "1234567890123", 12, ""},
        {kBKPayFromAccount, "", 0, text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD")},
        {kBKPayFromAccount, "123", 3, text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE")},
        {kBKPayFromAccount, "12345", 4, ""},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.keys);
        auto screen = show(c.type);
        ASSERT_TRUE(screen);
        EXPECT_EQ(typePassword(*screen, c.keys), c.taken);
        if (c.failure.empty()) {
            const std::string word = c.type == kBKPayByCard ? "pg2" : "pg5";
            const std::string payer = c.type == kBKPayByCard ? " 6037991234567890" : " 0100123456000";
            network->expect(request(word + payer + " 7748521019 12000027 " + c.keys.substr(0, c.taken)),
                            ScriptedReply::ok(word + "1bill.paid"));
            ++sent;
        }
        driver.tapRow(screen->tableView(), {Screen::kSendSection, 0});
        driver.runUntilIdle();
        EXPECT_EQ(network->transferCount(), sent);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title,
                  text(c.failure.empty() ? "APPLICATION_UI_ATTENTION" : "APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->message, c.failure.empty() ? text("bill.paid") : c.failure);
        driver.tapAlertButton(0);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.visibleScreen() == screen, !c.failure.empty())
            << "a refused check stays, the server's text takes the customer back";
    }
}

// Two quick taps on Pay: the bill is paid once, and the second tap, which comes while the receipt's
// alert is still appearing under the finger, does not close it: the customer reads that it was paid.
TEST_F(BillPaymentConfirmationTest, ASecondTapLeavesTheReceiptAlertThatAppearedUnderIt) {
    auto screen = show(kBKPayFromAccount);
    ASSERT_TRUE(screen);
    typePassword(*screen, "1234");
    const auto replyAt = platform::seconds(0.3);
    network->expect(
        request("pg5 0100123456000 7748521019 12000027 1234"),
        ScriptedReply::silence().respondAt(replyAt, 200).dataAt(replyAt, "pg51bill.paid").finishAt(replyAt));
    driver.tapRow(screen->tableView(), {Screen::kSendSection, 0});
    driver.advance(0.35);
    ASSERT_TRUE(driver.visibleAlert());
    const auto ok = platform::AlertQueue::shared().visiblePanel()->buttonAtIndex(0);
    const platform::Point under = platform::screenCentreOf(*ok);

    driver.tapAt(under.x, under.y);
    EXPECT_EQ(network->transferCount(), 1u);
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert) << "the late tap closed the receipt";
    EXPECT_FALSE(alert->dismissing);
    EXPECT_EQ(alert->message, text("bill.paid"));

    driver.advance(platform::kAlertTapGuardDuration);
    driver.tapAt(under.x, under.y);
    driver.advance(platform::kAlertTransitionDuration);
    EXPECT_FALSE(driver.visibleAlert()) << "a tap once the alert has stood half a second closes it";
}

} // namespace
} // namespace bill_payment_confirmation_test
