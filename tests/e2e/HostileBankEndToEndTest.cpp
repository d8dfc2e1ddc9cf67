// The client against a local bank that misbehaves on the wire: a certificate that names the host only as
// its common name, a TLS version older than 1.2, a reply longer than the transport reads. Each is refused
// by the real transport, and the customer hears one failure.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/VXConnection.h"
#include "core/commands/BKCheckVersionService.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/URLError.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingDelegate.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraOnThisDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hostile_bank_end_to_end_test {
namespace {

using VersionReceiver = testing_support::RecordingDelegateOf<BKCheckVersionServiceDelegate>;
using test_bank::LocalBankSession;

constexpr std::size_t kLimit = platform::CurlTransport::kLargestReply;
const std::string kWorded = "checkVersionServiceSeccessWithString: "
                            "Version 5.96 of the Rovanta Bank app is available.";

std::string failed(platform::URLErrorCode code) {
    return "failed " + std::to_string(code);
}

// A launched application with Sara's settings and a version check whose outcome a recorder hears.
class HostileBankEndToEndTest : public ::testing::Test {
protected:
    void launch() {
        BKAssembleApplication();
        delegate = BKAppDelegate::create();
        ASSERT_TRUE(delegate->applicationDidFinishLaunchingWithOptions());
        auto& utility = BKUtility::sharedUtility();
        utility.setLanguage(1);
        utility.setMobileNumber(sara::kMobile);
        utility.setCode(sara::kUserCode);
    }

    // Sends a version check and returns its outcome; then gives the command the time of several idle
    // time-outs to report anything else, which it must not.
    std::string checkVersion() {
        auto receiver = std::make_shared<VersionReceiver>();
        auto command = BKCheckVersionService::create();
        command->setDelegate(receiver);
        command->setCurrentVersion("4.0");
        const std::string outcome = testing_support::sendAndAwaitOutcome(env, *command, *receiver);
        env.runLoop().advance(platform::seconds(3 * VXConnection::kDefaultTimeout));
        EXPECT_EQ(receiver->events, std::vector<std::string>{}) << "after " << outcome;
        return outcome;
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<BKAppDelegate> delegate;
};

TEST_F(HostileBankEndToEndTest, ABankThatFailsTheTLSRulesReceivesNoRequest) {
    struct Case {
        const char* what;
        LocalBankSession::Certificate certificate;
        test_bank::BankTLS tls;
        platform::URLErrorCode code;
    };
    const Case cases[] = {
        {"a certificate naming 127.0.0.1 only as its common name",
         LocalBankSession::Certificate::CommonNameOnly, test_bank::BankTLS::Current,
         platform::URLErrorServerCertificateUntrusted},
        {"TLS 1.1 alone", LocalBankSession::Certificate::Standard, test_bank::BankTLS::OnlyTLS11,
         platform::URLErrorSecureConnectionFailed},
    };
    launch();
    for (const auto& c : cases) {
        LocalBankSession bank(c.certificate, c.tls);
        ASSERT_TRUE(bank.isRunning()) << bank.failure();
        EXPECT_EQ(checkVersion(), failed(c.code)) << c.what;
        EXPECT_EQ(bank.bank().requests(), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(HostileBankEndToEndTest, AReplyIsReadWholeUpToTheLimitAndRefusedPastIt) {
    LocalBankSession bank;
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    launch();
    // The filler is spaces after the reply's last field, which the reply's reader drops.
    ASSERT_EQ(bank.bank().control("fill=" + std::to_string(kLimit)), "");
    EXPECT_EQ(checkVersion(), kWorded);
    ASSERT_EQ(bank.bank().control("fill=" + std::to_string(kLimit + 1)), "");
    EXPECT_EQ(checkVersion(), failed(platform::URLErrorDataLengthExceedsMaximum));
    EXPECT_EQ(bank.bank().requests().size(), 2u);
}

TEST(HostileBankScreenEndToEndTest, AnOversizedReplyEndsInOneAlertOnAnUncoveredScreen) {
    testing_support::TestEnvironment env;
    LocalBankSession bank;
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    testing_support::Driver driver(env);
    sara::launch(driver);
    ASSERT_EQ(bank.bank().control("fill=" + std::to_string(kLimit + 1)), "");

    sara::logIn(driver, bank);
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_NE(alert->message.find(std::to_string(platform::URLErrorDataLengthExceedsMaximum)),
              std::string::npos)
        << alert->message;
    EXPECT_FALSE(testing_support::isCovered());
    driver.tapAlertButton(0);

    // Nothing more is heard: no second alert, however long the screen waits.
    driver.advance(3 * VXConnection::kDefaultTimeout);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    EXPECT_EQ(bank.bank().requests().size(), 1u);
}

} // namespace
} // namespace hostile_bank_end_to_end_test
