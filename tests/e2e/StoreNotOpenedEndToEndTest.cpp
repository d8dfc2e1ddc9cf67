// A launch while another program holds Sara's whole store file: her settings, her registered number among
// them, cannot be read. Nothing is sent without her number (the bank would take it for an expired login);
// she reads that the app's data could not be opened and that opening it again may mend it, which it does.
#include "SaraOnThisDevice.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Log.h"
#include "platform/view/Application.h"
#include "testing/HeldStoreFile.h"
#include "testing/ShippedStrings.h"
#include "testing/StoreFileSearch.h"

#include <optional>

namespace store_not_opened_end_to_end_test {
namespace {

class StoreNotOpenedEndToEndTest : public ::testing::Test {
protected:
    StoreNotOpenedEndToEndTest() {
        platform::setLogSink([](std::string_view) {});
    }
    ~StoreNotOpenedEndToEndTest() override { platform::setLogSink({}); }

    // A new process of the application, as the earlier one left the data folder; launched, when told,
    // while another program holds all of the store file.
    void relaunch(bool whileTheStoreIsHeld) { driver.relaunchApplication(whileTheStoreIsHeld); }

    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    testing_support::Driver driver{env};
};

TEST_F(StoreNotOpenedEndToEndTest, ALoginGoesOnlyWithHerNumber) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    // An earlier run was killed with her transfer in flight: a run without its store must not lose it.
    ASSERT_NO_FATAL_FAILURE(sara::leaveHerTransferInFlight(env));
    driver.launchApplication();
    BKUtility::sharedUtility().setLanguage(1);
    BKUtility::sharedUtility().setMobileNumber(sara::kMobile);
    BKUtility::sharedUtility().setCode(sara::kUserCode);
    ASSERT_NO_FATAL_FAILURE(relaunch(true));
    // Her English setting is in the file it could not read: the launch speaks the default language.
    EXPECT_EQ(driver.answerAlert(), testing_support::shippedWords("STORE_NOT_OPENED"));
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        sara::logIn(driver, bank);
        EXPECT_EQ(driver.answerAlert(), testing_support::shippedWords("STORE_NOT_OPENED_NOTHING_SENT"));
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    }
    EXPECT_EQ(bank.bank().requests(), std::vector<std::string>{}) << "nothing reached the bank";

    // Opened again once the other program has let go, the app reads her settings and she is in, and
    // hears of the transfer the killed run left in flight.
    relaunch(false);
    EXPECT_EQ(driver.answerAlert(), "") << "no alert";
    sara::logIn(driver, bank);
    ASSERT_TRUE(env.runUntil(
        [&] { return driver.navigationStack() == std::vector<std::string>{"BKMainViewController"}; }));
    const auto told = driver.answerAlert();
    EXPECT_NE(told.find("5,000,000"), std::string::npos) << told;
    EXPECT_NE(told.find("was cut off when the app closed"), std::string::npos) << told;
    for (const auto& request : bank.bank().requests())
        EXPECT_EQ(request.rfind(std::string("mobile=") + sara::kMobile + "&", 0), 0u) << request;
}

} // namespace
} // namespace store_not_opened_end_to_end_test
