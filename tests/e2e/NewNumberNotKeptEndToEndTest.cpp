// Sara changes her registered number while this device cannot save it: another program holds the store's
// write lock, or the disk is full. The bank has changed the number already, so nothing is rolled back and
// nothing asks her to change it again; she is never told the change is done while the file holds the old
// number, and reads what keeps her able to log in: keep the app open, try the save again. Once the cause
// has gone, the save writes the number and her notes of orders moved to it together, and a later run logs
// in under the new number and tells her of an order an earlier run left in flight.
#include "onboarding/BKMobileViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "testing/SaveFailures.h"
#include "testing/ShippedStrings.h"
#include "testing/StoreFileSearch.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gmock/gmock.h>

namespace new_number_not_kept_end_to_end_test {
namespace {

using sara::kMobile;
using sara::kPasscode;

const std::string kNewMobile = "989127770011";

// What keeps the store from taking the new number, and its words.
struct Cause {
    testing_support::SaveFailure failure;
    const char* wordsKey;
};

const Cause kCauses[] = {
    {testing_support::SaveFailure::WriteLock, "MOBILE_NUMBER_NOT_KEPT_BUSY"},
    {testing_support::SaveFailure::FullDisk, "MOBILE_NUMBER_NOT_KEPT"},
};

void PrintTo(const Cause& cause, std::ostream* out) {
    *out << testing_support::describe(cause.failure);
}

// The causes are made before the store opens, so that its disk can fill.
class NewNumberNotKeptEndToEndTest : public testing_support::SaveFailures,
                                     public SaraLoggedInTest,
                                     public ::testing::WithParamInterface<Cause> {
protected:
    void TearDown() override { letSavesThrough(); }

    void beginCause() { makeSavesFail(GetParam().failure); }
    void endCause() { letSavesThrough(); }

    std::string topScreen() const {
        const auto stack = driver.navigationStack();
        return stack.empty() ? std::string() : stack.back();
    }

    // Settings, the number row, the new number and the code the bank sent to it, up to the code's Next.
    void typeTheCodeOfTheNewNumber() {
        openTile("APPLICATION_UI_SETTINGSERVICE");
        driver.tapText(kMobile);
        driver.advance(platform::kPushTransitionDuration);
        auto mobileScreen = std::dynamic_pointer_cast<BKMobileViewController>(driver.visibleScreen());
        ASSERT_TRUE(mobileScreen) << ::testing::PrintToString(driver.navigationStack());
        driver.type("09127770011");
        driver.tapRow(mobileScreen->tableView(), {1, 0});
        ASSERT_TRUE(env.runUntil([&] { return topScreen() == "BKVerifyViewController"; })) << topScreen();
        driver.advance(platform::kPushTransitionDuration);
        const auto code = bank.bank().lastVerificationCode(kNewMobile);
        ASSERT_TRUE(code) << "the bank sent no code to the new number";
        driver.type(*code);
    }
};

TEST_P(NewNumberNotKeptEndToEndTest, TheChangeIsToldDoneOnlyOnceTheFileHoldsItAndHerNotesMoveWithIt) {
    // A run killed with her transfer in flight left its note under her number.
    ASSERT_NO_FATAL_FAILURE(sara::leaveHerTransferInFlight(env));
    ASSERT_NO_FATAL_FAILURE(typeTheCodeOfTheNewNumber());
    auto verify = std::dynamic_pointer_cast<BKVerifyViewController>(driver.visibleScreen());
    ASSERT_TRUE(verify);

    beginCause();
    driver.tapRow(verify->tableView(), {1, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_NE(bank.bank().data().findCustomer(kNewMobile), nullptr) << "the bank made the change";
    // Not the bank's "changed": why this device has not kept it, and how to keep it.
    EXPECT_EQ(driver.visibleAlert()->message, testing_support::shippedWords(GetParam().wordsKey));
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKSettingViewController",
                                        "BKMobileViewController", "BKPassCodeViewController"}));
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile), ::testing::IsEmpty());
    EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), kNewMobile) << "this run logs in under it";

    // Tried again while the cause lasts: the same words, and still nothing in the file.
    driver.tapAlertButton(1);
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, testing_support::shippedWords(GetParam().wordsKey));
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile), ::testing::IsEmpty());

    // Tried again once it has gone: the number and the note moved to it land together, and only now is
    // she told the bank's words.
    endCause();
    driver.tapAlertButton(1);
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, testing_support::shippedWords("cm2.done"));
    driver.tapAlertButton(0);
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile),
                ::testing::UnorderedElementsAre("Setting.mobilenumber", ::testing::StartsWith("OrderNote.")));
    EXPECT_THAT(testing_support::storeColumnsHolding(kMobile), ::testing::IsEmpty());

    // Killed now, the next run logs in under the new number and tells her of the transfer cut off.
    driver.relaunchApplication();
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    const std::size_t before = bank.bank().requests().size();
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "nothing told";
    const std::string told = driver.visibleAlert()->message;
    EXPECT_THAT(told, ::testing::HasSubstr("5,000,000"));
    EXPECT_THAT(told, ::testing::HasSubstr("was cut off when the app closed"));
    const auto requests = bank.bank().requests();
    for (std::size_t i = before; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].rfind("mobile=" + kNewMobile + "&", 0), 0u) << requests[i];
}

INSTANTIATE_TEST_SUITE_P(Causes, NewNumberNotKeptEndToEndTest, ::testing::ValuesIn(kCauses),
                         [](const ::testing::TestParamInfo<Cause>& info) {
                             return info.param.failure == testing_support::SaveFailure::FullDisk
                                        ? std::string("FullDisk")
                                        : std::string("WriteLock");
                         });

} // namespace
} // namespace new_number_not_kept_end_to_end_test
