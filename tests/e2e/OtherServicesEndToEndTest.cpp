// A returning customer in the other-services menu against the local HTTPS test bank: she reads the euro's
// rates on the exchange screen, goes back to the menu and asks for the bank's last reply, which comes
// again as the same text.
#include "core/BKLocalization.h"
#include "platform/view/Button.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "settings_info/BKExchangeViewController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace other_services_end_to_end_test {
namespace {

class OtherServicesEndToEndTest : public SaraLoggedInTest {
protected:
    // Waits for the bank's answer in an alert, closes it and gives its text.
    std::string answer() {
        EXPECT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "";
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_FALSE(testing_support::isCovered());
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        return alert->message;
    }
};

TEST_F(OtherServicesEndToEndTest, SaraReadsTheEurosRatesAndTheLastReplyRepeatsThem) {
    openTile("APPLICATION_UI_OTHERSERVICE");
    openTile("MESSAGECOMMAND_CUR_TITLE");
    ASSERT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKOtherServiceViewController",
                                        "BKExchangeViewController"}));
    auto screen = std::dynamic_pointer_cast<BKExchangeViewController>(driver.visibleScreen());
    ASSERT_TRUE(screen);
    screen->tableView()->layoutIfNeeded();
    const auto buttons =
        screen->tableView()->cellForRowAtIndexPath({BKExchangeViewController::kCurrencySection, 0});
    ASSERT_TRUE(buttons);
    std::shared_ptr<platform::Button> euro;
    for (const auto& view : buttons->contentView()->subviews())
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view);
            button && button->currentTitle() == "EUR")
            euro = button;
    ASSERT_TRUE(euro);
    driver.tap(euro);
    driver.tapRow(screen->tableView(), {BKExchangeViewController::kSendSection, 0});
    const std::string rates = answer();
    // The first rate, then the third, then the second, each with its day and time.
    EXPECT_EQ(rates, "Rates of Euro:\n640,000 Rial, 03/05/21 10:30:15\n645,000 Rial, 03/05/19 09:30:00\n"
                     "637,500 Rial, 03/05/20 10:30:00");
    EXPECT_EQ(bank.bank().requests().back(),
              std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=cur EUR|4.0");

    driver.visibleScreen()->navigationController()->popViewControllerAnimated(false);
    driver.advance(platform::kPushTransitionDuration);
    driver.tapText(text("MESSAGECOMMAND_BUZ_TITLE"));
    driver.advance(1.0);
    EXPECT_EQ(answer(), rates);
    EXPECT_EQ(bank.bank().requests().back(),
              std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=buz|4.0");
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKOtherServiceViewController"}));
}

} // namespace
} // namespace other_services_end_to_end_test
