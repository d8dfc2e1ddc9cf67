// Sara's store from a version that kept the user code in the settings row: the first launch moves the
// code into the keychain and empties the column, and she logs in with it at the local HTTPS test bank.
// On a device whose keychain cannot keep it, the code stays in the row and she logs in all the same.
#include "SaraOnThisDevice.h"

#include "platform/foundation/Log.h"
#include "testing/StoreFileSearch.h"
#include "testing/TouchIDItem.h"

#include <gmock/gmock.h>

namespace earlier_store_user_code_end_to_end_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

testing_support::TestEnvironment::Options withKeychain(bool available) {
    testing_support::TestEnvironment::Options options;
    options.keychainAvailable = available;
    return options;
}

class EarlierStoreUserCodeEndToEndTest : public ::testing::TestWithParam<bool> {
protected:
    EarlierStoreUserCodeEndToEndTest() {
        platform::setLogSink([](std::string_view) {});
    }
    ~EarlierStoreUserCodeEndToEndTest() override { platform::setLogSink({}); }

    bool keychainAvailable() const { return GetParam(); }

    // The value of the user code's keychain item, after every operation issued before.
    std::optional<std::string> keychainItem() { return testing_support::storedUserCode(env); }

    testing_support::TestEnvironment env{withKeychain(GetParam())};
    test_bank::LocalBankSession bank;
    testing_support::Driver driver{env};
};

TEST_P(EarlierStoreUserCodeEndToEndTest, TheCodeInTheRowIsMovedWhenItCanBeAndSentWithEveryRequest) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    driver.launchAfterEarlierRun([](BKUtility& utility) {
        utility.setLanguage(1);
        utility.setMobileNumber(sara::kMobile);
        testing_support::executeOnStoreFile(std::string("UPDATE \"Setting\" SET \"code\" = '") +
                                            sara::kUserCode + "'");
    });
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    EXPECT_EQ(BKUtility::sharedUtility().Code(), sara::kUserCode);

    if (keychainAvailable()) {
        EXPECT_EQ(keychainItem(), sara::kUserCode);
        EXPECT_THAT(testing_support::storeColumnsHolding(sara::kUserCode), IsEmpty());
    } else {
        EXPECT_EQ(keychainItem(), std::nullopt);
        EXPECT_THAT(testing_support::storeColumnsHolding(sara::kUserCode), ElementsAre("Setting.code"));
    }

    sara::logIn(driver, bank);
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    const std::string signedIn =
        std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    EXPECT_THAT(bank.bank().requests(), Contains(signedIn + "lgn " + sara::kPasscode));
    EXPECT_THAT(bank.bank().requests(), Contains(signedIn + "lif|4.0"));
}

INSTANTIATE_TEST_SUITE_P(Keychain, EarlierStoreUserCodeEndToEndTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Available" : "Unavailable";
                         });

} // namespace
} // namespace earlier_store_user_code_end_to_end_test
