// A change of the registered mobile number through the screens against the local HTTPS test bank: the
// settings push the mobile-number screen in change mode, the bank sends a code to the new number, the
// verification screen confirms it, and the customer logs in again under the new number and user code.
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "onboarding/BKMobileViewController.h"
#include "onboarding/BKPassCodeViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mobile_number_change_end_to_end_test {
namespace {

using sara::kMobile;
using sara::kPasscode;
using sara::kUserCode;

class MobileNumberChangeEndToEndTest : public SaraLoggedInTest {
protected:
    std::string topScreen() const {
        const auto stack = driver.navigationStack();
        return stack.empty() ? std::string() : stack.back();
    }
};

TEST_F(MobileNumberChangeEndToEndTest, SaraMovesToANewNumberAndLogsInUnderIt) {
    const std::string newMobile = "989127770011";

    // The settings' number row pushes the mobile-number screen in change mode.
    openTile("APPLICATION_UI_SETTINGSERVICE");
    driver.tapText(kMobile);
    driver.advance(platform::kPushTransitionDuration);
    auto mobileScreen = std::dynamic_pointer_cast<BKMobileViewController>(driver.visibleScreen());
    ASSERT_TRUE(mobileScreen) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(mobileScreen->MobileType(), BKMobileViewController::kMobileTypeChange);
    ASSERT_TRUE(mobileScreen->numberField()->isEditing()) << "the number field has the focus";
    driver.type("09127770011");
    driver.tapRow(mobileScreen->tableView(), {1, 0});
    ASSERT_TRUE(env.runUntil([&] { return topScreen() == "BKVerifyViewController"; })) << topScreen();
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), kMobile) << "nothing changes before the code";

    const auto code = bank.bank().lastVerificationCode(newMobile);
    ASSERT_TRUE(code) << "the bank sent no code to the new number";
    auto verify = std::dynamic_pointer_cast<BKVerifyViewController>(driver.visibleScreen());
    ASSERT_TRUE(verify);
    ASSERT_TRUE(verify->codeField()->isEditing()) << "the code field has the focus";
    driver.type(*code);
    driver.tapRow(verify->tableView(), {1, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(driver.visibleAlert()->message, BKLocalizedString("cm2.done"));
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKSettingViewController",
                                        "BKMobileViewController", "BKPassCodeViewController"}));

    // The customer, with her accounts, now lives under the new number and a new user code, which the
    // settings hold.
    const auto data = bank.bank().data();
    EXPECT_EQ(data.findCustomer(kMobile), nullptr);
    const auto* moved = data.findCustomer(newMobile);
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved->userCode, kUserCode);
    EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), newMobile);
    EXPECT_EQ(BKUtility::sharedUtility().Code(), moved->userCode);

    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, newMobile));
    const std::string before = std::string("mobile=") + kMobile + "&user=" + kUserCode + "&msg=";
    const std::string after = "mobile=" + newMobile + "&user=" + moved->userCode + "&msg=";
    ASSERT_TRUE(env.runUntil([&] { return bank.bank().requests().size() == 6; }))
        << ::testing::PrintToString(bank.bank().requests());
    EXPECT_EQ(bank.bank().requests(),
              (std::vector<std::string>{before + "lgn " + kPasscode, before + "lif|4.0",
                                        before + "cm1 " + newMobile + "|4.0",
                                        before + "cm2 " + newMobile + " " + *code + "|4.0",
                                        after + "lgn " + kPasscode, after + "lif|4.0"}));
    EXPECT_FALSE(driver.visibleAlert());
}

} // namespace
} // namespace mobile_number_change_end_to_end_test
