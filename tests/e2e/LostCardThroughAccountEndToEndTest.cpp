// A returning customer blocks a lost card through one of her accounts, against the local HTTPS test
// bank: she opens the first step (no menu tile leads there), chooses her rial account, types its
// password and the PIN of the card she still holds, picks the lost card from the two the bank lists,
// types its PIN and is told it is blocked; the bank refuses that card from then on.
#include "accounts/BKAccountManagementViewController.h"
#include "cards/BKCardBalanceService.h"
#include "cards/BKCardMissingWithAccountStepOneViewController.h"
#include "cards/BKCardMissingWithAccountStepTwoViewController.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingDelegate.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace lost_card_through_account_end_to_end_test {
namespace {

using testing_support::TextEntry;
using testing_support::textFieldShownAt;
using testing_support::typeInto;

using StepOne = BKCardMissingWithAccountStepOneViewController;
using StepTwo = BKCardMissingWithAccountStepTwoViewController;

constexpr const char* kSaraRial = "0100123456000";
// Her two cards on the rial account: the one she holds (PIN 4821) and the lost one (PIN 5093, second
// PIN 62718).
constexpr const char* kHeldCard = "6045551012345670";
constexpr const char* kLostCard = "6045551012340002";

class LostCardThroughAccountEndToEndTest : public SaraLoggedInTest {
protected:
    // Taps the send row and waits for the bank's answer, which always brings an alert.
    template <class Screen> void sendAndAwaitAlert(Screen& screen) {
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
    }

    void expectAlert(const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, message);
        driver.tapAlertButton(0);
    }
};

TEST_F(LostCardThroughAccountEndToEndTest, SaraBlocksHerLostCardFromHerAccountsList) {
    auto one = std::dynamic_pointer_cast<StepOne>(BKInstantiateLanguageScreen(StepOne::kIdentifier));
    ASSERT_TRUE(one);
    driver.rootNavigationController()->pushViewController(one, true);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), one);

    // She has several accounts: the picker opens and her rial account answers.
    driver.tapRow(one->tableView(), {StepOne::kAccountSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_TRUE(std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen()));
    driver.tapText(kSaraRial);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), one);
    typeInto(driver,
             textFieldShownAt(*one->tableView(), {StepOne::kPasswordSection, StepOne::kAccountPasswordTag}),
             bank.bank().data().findAccount(kSaraRial)->password, TextEntry::Typed);
    typeInto(driver,
             textFieldShownAt(*one->tableView(), {StepOne::kPasswordSection, StepOne::kCardPasswordTag}),
             "4821", TextEntry::Typed);
    ASSERT_NO_FATAL_FAILURE(sendAndAwaitAlert(*one));

    // The bank's list comes up as the second step, its text over it.
    EXPECT_EQ(
        driver.navigationStack(),
        (std::vector<std::string>{"BKMainViewController", "BKCardMissingWithAccountStepOneViewController",
                                  "BKCardMissingWithAccountStepTwoViewController"}));
    ASSERT_NO_FATAL_FAILURE(expectAlert(text("bc1.cards")));
    auto two = std::dynamic_pointer_cast<StepTwo>(driver.visibleScreen());
    ASSERT_TRUE(two);
    EXPECT_EQ(two->allCards(), (std::vector<std::string>{kHeldCard, kLostCard}));

    driver.tapRow(two->tableView(), {StepTwo::kCardSection, 1});
    typeInto(driver,
             textFieldShownAt(*two->tableView(), {StepTwo::kPasswordSection, StepTwo::kCardPasswordTag}),
             "5093", TextEntry::Typed);
    ASSERT_NO_FATAL_FAILURE(sendAndAwaitAlert(*two));
    EXPECT_EQ(
        driver.navigationStack(),
        (std::vector<std::string>{"BKMainViewController", "BKCardMissingWithAccountStepOneViewController"}));
    ASSERT_NO_FATAL_FAILURE(expectAlert(platform::replacingOccurrences(text("bc2.done"), "[0]", "0002")));

    const std::string signedIn =
        std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
              (std::vector<std::string>{signedIn + "bc1 j1 7391 4821|4.0",
                                        signedIn + "bc2 " + kLostCard + " 5093|4.0"}));

    // The lost card is refused from now on; the one she holds still answers.
    const auto screen =
        std::make_shared<testing_support::RecordingDelegateOf<BKCardBalanceServiceDelegate>>();
    const auto balanceOf = [&](const char* card, const char* secondPin) {
        auto balance = BKCardBalanceService::create();
        balance->setCardNumber(card);
        balance->setCardSecondPassword(secondPin);
        balance->setDelegate(screen);
        return testing_support::sendAndAwaitOutcome(env, *balance, *screen);
    };
    EXPECT_EQ(balanceOf(kLostCard, "62718"), "cardBalanceServiceSeccessWithString: " + text("card.blocked"));
    EXPECT_NE(balanceOf(kHeldCard, "84625").find("5670"), std::string::npos);
}

} // namespace
} // namespace lost_card_through_account_end_to_end_test
