// One request's whole road against the local HTTPS test bank: the command builds its line, the real
// transport posts it over verified TLS, the bank answers, and the reply comes back worded.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/commands/BKCheckVersionService.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingDelegate.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace version_check_end_to_end_test {
namespace {

using VersionReceiver = testing_support::RecordingDelegateOf<BKCheckVersionServiceDelegate>;

TEST(VersionCheckEndToEndTest, AVersionCheckReachesTheLocalBankAndComesBackWorded) {
    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    ASSERT_TRUE(bank.isRunning()) << bank.failure();

    BKAssembleApplication();
    auto delegate = BKAppDelegate::create();
    ASSERT_TRUE(delegate->applicationDidFinishLaunchingWithOptions());
    auto& utility = BKUtility::sharedUtility();
    utility.setLanguage(1);
    utility.setMobileNumber("989121110001");
    utility.setCode("Q7m2Kd83");

    auto receiver = std::make_shared<VersionReceiver>();
    auto command = BKCheckVersionService::create();
    command->setDelegate(receiver);
    command->setCurrentVersion("4.0");
    EXPECT_EQ(testing_support::sendAndAwaitOutcome(env, *command, *receiver),
              "checkVersionServiceSeccessWithString: "
              "Version 5.96 of the Rovanta Bank app is available.");

    const auto requests = bank.bank().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front(), "mobile=989121110001&user=Q7m2Kd83&msg=vrs 4.0|4.0");

    command.reset();
}

} // namespace
} // namespace version_check_end_to_end_test
