// A returning customer buys a prepaid charge code the way she would on the phone, against the local
// HTTPS test bank: from the charge tile of the account services (or of the card menu) she taps the
// operator's logo, picks a price from its list, chooses her rial account and types its password (or
// types her card and its second password); the bank's text shows the code, and she sends it on by SMS
// or closes it. Either way the purchase screen leaves, so no screen is left to buy the same code again.
#include "banking/BKPaymentScreens.h"
#include "core/BKLocalization.h"
#include "payments/BKOperatorCell.h"
#include "payments/BKSIMChargeViewController.h"
#include "payments/BKSelectSIMPriceViewController.h"
#include "platform/services/MessageComposeViewController.h"
#include "platform/services/SmsOutbox.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/ImageView.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace charge_code_end_to_end_test {
namespace {

using testing_support::typeKeyByKey;

using Screen = BKSIMChargeViewController;

const std::string kSaraRial = "0100123456000";
const std::string kSaraCard = "6045551012345670";

class ChargeCodeEndToEndTest : public SaraLoggedInTest {
protected:
    // Main menu, the services tile titled by `menuKey`, then its charge tile.
    std::shared_ptr<Screen> openPurchase(const char* menuKey, const char* menuClass) {
        openTile(menuKey);
        openTile("MESSAGECOMMAND_SCCC_TITLE");
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKMainViewController", menuClass, "BKSIMChargeViewController"}));
        auto screen = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
        if (screen)
            screen->tableView()->layoutIfNeeded();
        return screen;
    }

    // The operator's logo, then the second price of its list.
    void pickIrancellsSecondPrice(Screen& screen) {
        auto operators = std::dynamic_pointer_cast<BKOperatorCell>(
            screen.tableView()->cellForRowAtIndexPath({Screen::kOperatorSection, 0}));
        ASSERT_TRUE(operators);
        driver.tap(std::static_pointer_cast<platform::View>(operators->imgIrancell()));
        driver.tapRow(screen.tableView(), {Screen::kPaymentSection, Screen::kAmountRow});
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKSelectSIMPriceViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << ::testing::PrintToString(driver.navigationStack());
        driver.tapRow(picker->tableView(), {0, 1});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen().get(), &screen);
        EXPECT_EQ(screen.amount().digits(), "50000");
    }

    // Taps the buy row; the bought code's alert, offering it as an SMS.
    std::optional<platform::AlertSummary> buy(Screen& screen) {
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        EXPECT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        EXPECT_FALSE(testing_support::isCovered());
        const auto alert = driver.visibleAlert();
        if (alert) {
            EXPECT_EQ(alert->buttonTitles,
                      (std::vector<std::string>{text("APPLICATION_UI_OK"), text("APPLICATION_UI_SENDSMS")}));
        }
        return alert;
    }

    // The code's alert was closed: the purchase screen has left for the menu `menuClass`, so nothing is
    // left to send the order again; the bank sold one code as `word`, paid by `funder`.
    void expectBoughtOnceAndGone(const char* menuClass, const std::string& word, const std::string& funder) {
        EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKMainViewController", menuClass}));
        EXPECT_FALSE(driver.visibleAlert());
        expectBookedOnce(word, funder);
    }
};

TEST_F(ChargeCodeEndToEndTest, SaraBuysAnIrancellCodeFromHerAccountAndSendsItBySms) {
    const std::int64_t before = balanceOf(kSaraRial);
    testing_support::RecordingMessageComposers composers;

    auto screen = openPurchase("APPLICATION_UI_ACCOUNTSERVICE", "BKAccountServicesViewController");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->SIMChargePaymentType(), kBKPayFromAccount);
    ASSERT_NO_FATAL_FAILURE(pickIrancellsSecondPrice(*screen));

    ASSERT_NO_FATAL_FAILURE(
        pickAccount(screen->tableView(), {Screen::kPaymentSection, Screen::kPayerRow}, kSaraRial));
    ASSERT_TRUE(screen->selectedAccount());

    driver.tap(screen->fieldWithTag(Screen::kPasswordTag));
    driver.type("7391");
    const auto alert = buy(*screen);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message.rfind(text("st.2") + " charge of 50,000 Rial bought at ", 0), 0u)
        << alert->message;
    EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile +
                                                 "&user=" + sara::kUserCode + "&msg=sca j1 2 50000 7391|4.0");
    EXPECT_EQ(balanceOf(kSaraRial), before - 50000);

    // "Send by SMS": the composer takes the code's text, she sends it, and the screen leaves.
    driver.tapAlertButton(1);
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_TRUE(composers.last());
    EXPECT_EQ(composers.last()->body(), alert->message);
    composers.last()->send();
    driver.advance(platform::kModalTransitionDuration + platform::kPushTransitionDuration);
    expectBoughtOnceAndGone("BKAccountServicesViewController", "sca", kSaraRial);
    std::ifstream outbox(platform::smsOutboxFile());
    const std::string sent((std::istreambuf_iterator<char>(outbox)), std::istreambuf_iterator<char>());
    EXPECT_NE(sent.find(alert->message), std::string::npos) << sent;
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(balanceOf(kSaraRial), before - 50000);
}

TEST_F(ChargeCodeEndToEndTest, SaraBuysAnIrancellCodeByCardFromTheCardMenuAndClosesIt) {
    const std::int64_t before = balanceOf(kSaraRial);
    auto screen = openPurchase("APPLICATION_UI_CARDSERVICE", "BKCardServicesViewController");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->SIMChargePaymentType(), kBKPayByCard);
    ASSERT_NO_FATAL_FAILURE(pickIrancellsSecondPrice(*screen));
    ASSERT_NO_FATAL_FAILURE(typeThroughSavedEntries(*screen, Screen::kCardNumberTag, kSaraCard));
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver, screen->fieldWithTag(Screen::kPasswordTag), "84625"));
    EXPECT_EQ(screen->cardnumber(), kSaraCard);

    const auto alert = buy(*screen);
    ASSERT_TRUE(alert);
    EXPECT_NE(alert->message.find("50,000"), std::string::npos) << alert->message;
    EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile +
                                                 "&user=" + sara::kUserCode + "&msg=scc " + kSaraCard +
                                                 " 2 50000 84625|4.0");
    EXPECT_EQ(balanceOf(kSaraRial), before - 50000) << "the card draws on her rial account";

    // OK: the screen leaves at once.
    driver.tapAlertButton(0);
    driver.advance(platform::kPushTransitionDuration);
    expectBoughtOnceAndGone("BKCardServicesViewController", "scc", kSaraCard);
    EXPECT_EQ(balanceOf(kSaraRial), before - 50000);
}

} // namespace
} // namespace charge_code_end_to_end_test
