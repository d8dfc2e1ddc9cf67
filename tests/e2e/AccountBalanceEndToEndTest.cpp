// A balance read from the local HTTPS test bank: the command sends the account's code and password over
// verified TLS, the bank packs the balance of its data set, and the command words it in the account's
// currency.
#include "accounts/BKAccountBalanceService.h"
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "platform/foundation/Bundle.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingDelegate.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace account_balance_end_to_end_test {
namespace {

using BalanceReceiver = testing_support::RecordingDelegateOf<BKAccountBalanceServiceDelegate>;

TEST(AccountBalanceEndToEndTest, SarasDollarBalanceComesBackWordedInItsCurrency) {
    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    ASSERT_TRUE(bank.isRunning()) << bank.failure();

    // The balance sentences are the string tables' to word; this test brings its own.
    const auto previousResources = platform::Bundle::main().resourcePath();
    testing_support::TemporaryFolder resources;
    std::filesystem::create_directories(resources.path() / "strings");
    std::ofstream(resources.path() / "Info.strings") << "\"CFBundleVersion\" = \"4.0\";\n";
    std::ofstream(resources.path() / "strings" / "en.strings")
        << "\"and\" = \" and \";\n\"ba2.not.rial\" = \"As of %@, account %@ holds %@, of which %@ is "
           "available.\";\n";
    platform::Bundle::setMainResourcesPath(resources.path());

    BKAssembleApplication();
    auto delegate = BKAppDelegate::create();
    ASSERT_TRUE(delegate->applicationDidFinishLaunchingWithOptions());
    auto& utility = BKUtility::sharedUtility();
    utility.setLanguage(1);
    utility.setMobileNumber("989121110001");
    utility.setCode("Q7m2Kd83");

    auto receiver = std::make_shared<BalanceReceiver>();
    auto command = BKAccountBalanceService::create();
    command->setDelegate(receiver);
    command->setAccountPassword("5173");
    command->setAccountNumber("j3");
    EXPECT_EQ(testing_support::sendAndAwaitOutcome(env, *command, *receiver),
              "accountBalanceServiceSeccessWithString: "
              "As of 10:30:15 1403/05/21, account 0100123458012 holds +1,234 United States dollar "
              "and 56 Cent, of which +1,000 United States dollar is available.");
    const auto requests = bank.bank().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front(), "mobile=989121110001&user=Q7m2Kd83&msg=bal 5173 j3|4.0");

    command.reset();
    platform::Bundle::setMainResourcesPath(previousResources);
}

} // namespace
} // namespace account_balance_end_to_end_test
