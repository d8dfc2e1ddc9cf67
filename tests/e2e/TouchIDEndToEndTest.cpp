// The fingerprint login against the local HTTPS test bank: Sara enrols on the enrolment screen, which
// logs her in and keeps her passcode behind the fingerprint check; later launches log in with the
// fingerprint alone, a fingerprint that is not hers sends nothing, a bank that is unavailable leaves her
// stored passcode alone, and a stored passcode the bank refuses is dropped from the keychain.
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "onboarding/BKPasscode4TouchIDViewController.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "testing/TouchIDItem.h"
#include "tests/e2e/SaraOnThisDevice.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace touch_id_end_to_end_test {
namespace {

using sara::kMobile;
using sara::kPasscode;
using sara::kUserCode;

using platform::BiometricResult;

class TouchIDEndToEndTest : public ::testing::Test {
protected:
    // Every launch makes its keychain afresh, as a new process would; the key and the item files stay.
    void launch() {
        platform::Keychain::setShared(platform::Keychain::create({{}, keys, prompt}));
        sara::launch(driver);
    }

    void tapFingerPrint() { driver.tapText(BKLocalizedString("APPLICATION_UI_FINGERPRINTLOGIN")); }

    // Waits for the flip to the main menu, for its background refresh to reach the bank as request
    // number `requests`, and for Sara's accounts in the store, so that the test goes on with no request
    // of the application under way.
    void waitForTheMainMenu(std::size_t requests) {
        ASSERT_TRUE(env.runUntil([&] {
            return driver.navigationStack() == std::vector<std::string>{"BKMainViewController"};
        })) << ::testing::PrintToString(driver.navigationStack());
        ASSERT_TRUE(env.runUntil([&] { return bank.bank().requests().size() >= requests; }))
            << ::testing::PrintToString(bank.bank().requests());
        sara::waitForHerAccounts(env, bank, kMobile);
    }

    // The passcode in Sara's Touch ID item; nothing without an item.
    std::optional<std::string> storedPasscode() {
        return testing_support::storedTouchIdPasscode(env, *prompt, kMobile);
    }

    // How often the application asked for the fingerprint.
    std::size_t fingerprintChecks() const {
        const auto reasons = prompt->reasons();
        return static_cast<std::size_t>(
            std::count(reasons.begin(), reasons.end(), BKLocalizedString("APPLICATION_UI_FINGERSCAN")));
    }

    static std::string signedIn(const std::string& msg) {
        return std::string("mobile=") + kMobile + "&user=" + kUserCode + "&msg=" + msg;
    }

    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    testing_support::Driver driver{env};
    std::shared_ptr<platform::InMemoryKeyProvider> keys = platform::InMemoryKeyProvider::withRandomKey();
    std::shared_ptr<platform::FakeBiometricPrompt> prompt = std::make_shared<platform::FakeBiometricPrompt>();
};

TEST_F(TouchIDEndToEndTest, SaraEnrolsLogsInWithHerFingerprintAndARefusedStoredPasscodeIsDropped) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();

    // Enrolment: with no item the fingerprint opens the enrolment screen, whose login stores the passcode.
    ASSERT_NO_FATAL_FAILURE(launch());
    tapFingerPrint();
    ASSERT_TRUE(env.runUntil([&] {
        return driver.navigationStack() ==
               std::vector<std::string>{"BKPassCodeViewController", "BKPasscode4TouchIDViewController"};
    })) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(fingerprintChecks(), 0u) << "no fingerprint is asked for without an item";
    auto enrolment = std::dynamic_pointer_cast<BKPasscode4TouchIDViewController>(driver.visibleScreen());
    ASSERT_TRUE(enrolment);
    driver.tap(enrolment->passcodeField(0));
    driver.type(kPasscode);
    driver.tapRow(enrolment->tableView(), {1, 0});
    ASSERT_NO_FATAL_FAILURE(waitForTheMainMenu(2));
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(storedPasscode(), kPasscode);
    std::vector<std::string> expected = {signedIn(std::string("lgn ") + kPasscode), signedIn("lif|4.0")};
    EXPECT_EQ(bank.bank().requests(), expected);

    // The next launch logs in with the approved fingerprint and the stored passcode.
    ASSERT_NO_FATAL_FAILURE(launch());
    prompt->setAnswer(BiometricResult::Approved);
    tapFingerPrint();
    ASSERT_NO_FATAL_FAILURE(waitForTheMainMenu(4));
    EXPECT_EQ(fingerprintChecks(), 1u);
    expected.insert(expected.end(), {signedIn(std::string("lgn ") + kPasscode), signedIn("lif|4.0")});
    EXPECT_EQ(bank.bank().requests(), expected);

    // A fingerprint that is not hers, or a dismissed prompt, sends nothing and keeps the passcode screen.
    const struct {
        BiometricResult answer;
        std::optional<std::string> alertKey;
    } refusals[] = {
        {BiometricResult::Refused, "APPLICATION_UI_FAILFINGERPRINT"},
        {BiometricResult::Cancelled, std::nullopt},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.alertKey.value_or("dismissed"));
        ASSERT_NO_FATAL_FAILURE(launch());
        const auto asked = fingerprintChecks();
        prompt->setAnswer(refusal.answer);
        tapFingerPrint();
        ASSERT_TRUE(env.runUntil([&] { return fingerprintChecks() == asked + 1; }));
        EXPECT_EQ(storedPasscode(), kPasscode) << "the item stays";
        driver.runUntilIdle();
        const auto alert = driver.visibleAlert();
        ASSERT_EQ(alert.has_value(), refusal.alertKey.has_value());
        if (alert) {
            EXPECT_EQ(alert->message, BKLocalizedString(*refusal.alertKey));
            driver.tapAlertButton(0);
        }
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
        EXPECT_EQ(bank.bank().requests(), expected);
    }

    // An unavailable bank (503) is told, and the stored passcode stays for the next fingerprint.
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_EQ(bank.bank().control("status=503"), "");
    prompt->setAnswer(BiometricResult::Approved);
    tapFingerPrint();
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    EXPECT_EQ(driver.visibleAlert()->message, BKLocalizedString("http.503"));
    driver.tapAlertButton(0);
    EXPECT_EQ(storedPasscode(), kPasscode);
    expected.push_back(signedIn(std::string("lgn ") + kPasscode));
    EXPECT_EQ(bank.bank().requests(), expected);

    // A stored passcode the bank refuses (stored through the enrolment's own call) is shown as the
    // bank's refusal and deleted.
    ASSERT_NO_FATAL_FAILURE(launch());
    const std::string wrong = "Sara5820y";
    BKUtility::sharedUtility().deleteItemAsync();
    BKUtility::sharedUtility().addItemAsync(wrong);
    ASSERT_EQ(storedPasscode(), wrong);
    prompt->setAnswer(BiometricResult::Approved);
    tapFingerPrint();
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(driver.visibleAlert()->message, BKLocalizedString("password.wrong"));
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    EXPECT_EQ(storedPasscode(), std::nullopt);
    expected.push_back(signedIn("lgn " + wrong));
    EXPECT_EQ(bank.bank().requests(), expected);
}

} // namespace
} // namespace touch_id_end_to_end_test
