// A returning customer buys a prepaid charge code the way she would on the phone, against the local
// HTTPS test bank: from the account services' charge tile she taps the operator's logo, picks a price
// from its list, chooses her rial account and types its password; the bank's text shows the code, and
// she sends it on by SMS.
#include "core/BKLocalization.h"
#include "payments/BKSIMChargeViewController.h"
#include "payments/BKSelectSIMPriceViewController.h"
#include "platform/services/MessageComposeViewController.h"
#include "platform/services/SmsOutbox.h"
#include "platform/view/ImageView.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKOperatorCell.h"
#include "ui/BKPaymentScreens.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Screen = BKSIMChargeViewController;

const std::string kSaraRial = "0100123456000";

class ChargeCodeEndToEndTest : public SaraLoggedInTest {};

TEST_F(ChargeCodeEndToEndTest, SaraBuysAnIrancellCodeFromHerAccountAndSendsItBySms) {
    const std::int64_t before = balanceOf(kSaraRial);
    testing_support::RecordingMessageComposers composers;

    openTile("APPLICATION_UI_ACCOUNTSERVICE");
    openTile("MESSAGECOMMAND_SCCC_TITLE");
    const std::vector<std::string> stack = {"BKMainViewController", "BKAccountServicesViewController",
                                            "BKSIMChargeViewController"};
    ASSERT_EQ(driver.navigationStack(), stack);
    auto screen = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->SIMChargePaymentType(), kBKPayFromAccount);
    screen->tableView()->layoutIfNeeded();

    // The operator's logo, then the second price of its list.
    auto operators = std::dynamic_pointer_cast<BKOperatorCell>(
        screen->tableView()->cellForRowAtIndexPath({Screen::kOperatorSection, 0}));
    ASSERT_TRUE(operators);
    driver.tap(std::static_pointer_cast<platform::View>(operators->imgIrancell()));
    driver.tapRow(screen->tableView(), {Screen::kPaymentSection, Screen::kAmountRow});
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKSelectSIMPriceViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker) << ::testing::PrintToString(driver.navigationStack());
    driver.tapRow(picker->tableView(), {0, 1});
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), screen);
    EXPECT_EQ(screen->amount().digits(), "50000");

    // Her accounts are several: the picker opens and she takes her rial current account.
    driver.tapRow(screen->tableView(), {Screen::kPaymentSection, Screen::kPayerRow});
    driver.advance(platform::kPushTransitionDuration);
    driver.tapText(kSaraRial);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), screen);
    ASSERT_TRUE(screen->selectedAccount());

    driver.tap(screen->fieldWithTag(Screen::kPasswordTag));
    driver.type("7391");
    driver.tapRow(screen->tableView(), {Screen::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->buttonTitles,
              (std::vector<std::string>{text("APPLICATION_UI_OK"), text("APPLICATION_UI_SENDSMS")}));
    EXPECT_EQ(alert->message.rfind(text("st.2") + " charge of 50,000 Rial bought at ", 0), 0u)
        << alert->message;
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile +
                                                 "&user=" + sara::kUserCode + "&msg=sca j1 2 50000 7391|4.0");
    EXPECT_EQ(balanceOf(kSaraRial), before - 50000);
    expectBookedOnce("sca", kSaraRial);

    // "Send by SMS": the composer takes the code's text, she sends it, and the screen leaves.
    driver.tapAlertButton(1);
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_TRUE(composers.last());
    EXPECT_EQ(composers.last()->body(), alert->message);
    composers.last()->send();
    driver.advance(platform::kModalTransitionDuration + platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKAccountServicesViewController"}));
    std::ifstream outbox(platform::smsOutboxFile());
    const std::string sent((std::istreambuf_iterator<char>(outbox)), std::istreambuf_iterator<char>());
    EXPECT_NE(sent.find(alert->message), std::string::npos) << sent;
    EXPECT_FALSE(testing_support::isCovered());
}

} // namespace
