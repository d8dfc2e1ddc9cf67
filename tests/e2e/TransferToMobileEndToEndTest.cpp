// A returning customer sends money to a friend's mobile number the way she would on the phone, against
// the local HTTPS test bank: from the account services' transfer sheet she picks the source, takes the
// friend's number from her contacts and types the amount; the bank names the number's owner and his
// accounts, she chooses one, confirms with a token of a type the bank offers and reads the receipt. A
// wrong token takes her back to the first step with the bank's text.
#include "banking/BKTransferReceiptTableViewController.h"
#include "platform/foundation/TextDirection.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "tests/e2e/TransferToMobileSteps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace transfer_to_mobile_end_to_end_test {
namespace {

using Receipt = BKTransferReceiptTableViewController;

class TransferToMobileEndToEndTest : public TransferToMobileSteps {
protected:
    using Form = MobileForm;
    using Confirmation = MobileConfirmation;
    static constexpr const char* kSaraRial = kMobileSource;
    static constexpr const char* kRezaRial = kRezasFirstAccount;
    static constexpr const char* kRezaSixty = kRezasSecondAccount;
    static constexpr const char* kSaraToken = kSarasToken;

    // The token-kind row opens the picker with the kinds the bank offers; she takes `type` and types
    // `token` into the row below, then sends.
    void confirmWithToken(Confirmation& confirmation, const std::string& type, const std::string& token) {
        ASSERT_NO_FATAL_FAILURE(typeMobileToken(confirmation, type, token));
        driver.tapRow(confirmation.tableView(), {Confirmation::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] {
            return std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()) || driver.visibleAlert();
        })) << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
    }

    std::string signedIn() const {
        return std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    }
};

TEST_F(TransferToMobileEndToEndTest, SaraSendsRialsToRezasNumberWithATokenAndReadsTheReceipt) {
    const std::int64_t saraBefore = balanceOf(kSaraRial);
    const std::int64_t rezaBefore = balanceOf(kRezaSixty);
    auto confirmation = inquireTransferToMobile("2500000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(confirmation->values().destinationMobileOwner, "Reza Karimi");
    EXPECT_EQ(confirmation->values().destinationAccounts, (std::vector<std::string>{kRezaRial, kRezaSixty}));
    EXPECT_EQ(confirmation->values().tokenOrPinFlag, "1");

    ASSERT_NO_FATAL_FAILURE(chooseMobileDestination(*confirmation, kRezaSixty));
    ASSERT_NO_FATAL_FAILURE(confirmWithToken(*confirmation, "01", kSaraToken));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    std::vector<std::string> values;
    for (int row = 0; row < Receipt::kRowCount; ++row) {
        auto field = testing_support::textFieldAt(*receipt->tableView(), {0, row});
        values.push_back(field ? field->text() : "<no row>");
    }
    // The amount comes as the order's result groups it, with no currency: the transfer is in rials.
    EXPECT_EQ(values, (std::vector<std::string>{platform::leftToRightRun("********* 6000"),
                                                platform::leftToRightRun("********* 1006"), "Reza Karimi",
                                                "2,500,000", "7001", "1403/05/21"}));
    EXPECT_EQ(balanceOf(kSaraRial), saraBefore - 2500000);
    EXPECT_EQ(balanceOf(kRezaSixty), rezaBefore + 2500000);

    // The order names the number as the inquiry's answer gave it back.
    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
              (std::vector<std::string>{signedIn() + "tm1 j1 +989351110002 2500000|4.0",
                                        signedIn() + "tm2 " + kSaraToken + " j1 " + kRezaSixty +
                                            " 2500000 989351110002 - 01|4.0"}));
    expectBookedOnceAndSpent({confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}},
                             "tm2", kSaraRial, kSaraRial);
}

TEST_F(TransferToMobileEndToEndTest, AnOrderWhoseOutcomeIsUnknownAsksBeforeALikeOne) {
    const auto confirmOnTheVisibleStep = [&] { return confirmTransferToMobile(kRezaSixty); };
    expectALikeOrderAsksFirst(
        [&] {
            inquireTransferToMobile("2500000");
            return confirmOnTheVisibleStep();
        },
        {Form::kSendSection, 0}, confirmOnTheVisibleStep, kSaraRial, false);
}

TEST_F(TransferToMobileEndToEndTest, AWrongTokenBringsTheBanksTextOverTheFirstStep) {
    const std::int64_t before = balanceOf(kSaraRial);
    auto confirmation = inquireTransferToMobile("1000000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_NO_FATAL_FAILURE(chooseMobileDestination(*confirmation, kRezaRial));
    ASSERT_NO_FATAL_FAILURE(confirmWithToken(*confirmation, "05", "111111"));

    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("tn.token.wrong"));
    EXPECT_EQ(driver.navigationStack(), kMobileFormStack);
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.visibleScreen(), mobileForm);
    EXPECT_EQ(mobileForm->amount(), "1000000") << "the form keeps what she gave";
    EXPECT_EQ(balanceOf(kSaraRial), before);
}

} // namespace
} // namespace transfer_to_mobile_end_to_end_test
