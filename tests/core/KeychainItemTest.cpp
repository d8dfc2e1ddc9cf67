/*
 * Tests the asynchronous keychain calls of BKUtility (add, update, delete, and read-then-update)
 * against a shared Keychain built from an in-memory key provider and a fake fingerprint prompt.
 * Each call answers through the test environment's run loop, so every check first runs the loop
 * until idle. The fixture installs the keychain and a log sink before each test and removes both
 * afterwards. `stored` reads an item back with the fingerprint approved, so tests can see what a
 * call left behind. Failures are checked through the alert they show, the log line they write and
 * the files left in the keychain folder.
 */
#include "core/BKUtility.h"
#include "platform/foundation/Log.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>

namespace keychain_item_test {
namespace {

using platform::OSStatus;

class KeychainItemTest : public ::testing::Test {
protected:
    KeychainItemTest() {
        // The keychain takes the fixture's key provider and prompt, so tests can remove the key,
        // refuse the fingerprint or hold its answer while calls are pending.
        platform::Keychain::setShared(platform::Keychain::create({{}, keys, prompt}));
        // Every log line is captured so tests can check what was logged and that no passcode
        // appears in it.
        platform::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    // The sink is cleared before `logLines` is destroyed, and the shared keychain is dropped, so
    // nothing outlives this test.
    ~KeychainItemTest() override {
        platform::setLogSink({});
        platform::Keychain::setShared(nullptr);
    }

    BKUtility& utility() { return BKUtility::sharedUtility(); }

    // The value stored for `service`, read with the fingerprint approved.
    std::optional<std::string> stored(const std::string& service) {
        std::optional<std::string> value;
        // Only a successful read sets `value`, so any failure, including a missing item, reads as
        // nullopt.
        platform::Keychain::shared().copyMatching(service, "test", [&](OSStatus status, std::string v) {
            if (status == platform::errSecSuccess)
                value = std::move(v);
        });
        // The read answers on the run loop, so `value` is empty until the loop has run.
        env.runLoop().runUntilIdle();
        return value;
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<platform::InMemoryKeyProvider> keys = platform::InMemoryKeyProvider::withRandomKey();
    std::shared_ptr<platform::FakeBiometricPrompt> prompt = std::make_shared<platform::FakeBiometricPrompt>();
    std::vector<std::string> logLines;
};

// An empty mobile number gives the bare suffix: "" + "047" = "047", and "09121234567" gives
// "09121234567047".
TEST_F(KeychainItemTest, TheItemIsNamedByTheMobileNumberFollowedBy047) {
    utility().setMobileNumber("");
    utility().addItemAsync("1111");
    utility().setMobileNumber("09121234567");
    utility().addItemAsync("2222"); // the name is taken when the call is made
    env.runLoop().runUntilIdle();

    EXPECT_EQ(stored("047"), "1111");
    EXPECT_EQ(stored("09121234567047"), "2222") << "a new mobile number makes a second item";
    EXPECT_TRUE(env.alerts().alerts().empty());
}

TEST_F(KeychainItemTest, AFailedAddShowsItsStatusInAnAlertAndStoresNothing) {
    const auto itemsFolder = env.dataFolder() / "Library" / "Keychains";
    // Writes a plain file where the Keychains folder belongs, so the folder cannot be created and
    // the add fails with status -36.
    const auto blockFolder = [&] {
        std::filesystem::create_directories(itemsFolder.parent_path());
        std::ofstream(itemsFolder) << "in the way";
    };
    // `storedAfter` is the value expected to survive the failed add; nullopt means no item file at
    // all.
    const struct {
        const char* what;
        std::int32_t language;
        std::function<void()> arrange;
        std::string title, message, button, logLine;
        std::optional<std::string> storedAfter;
    } cases[] = {
        {"an item exists", 0, [&] { utility().addItemAsync("first"); }, "توجه", "error item already exists",
         "تأیید", "secItem added error item already exists", "first"},
        // The add follows a login the bank accepted: the customer is told they are in and that only
        // the fingerprint login was not turned on, not that an authentication failed.
        {"no fingerprint to check", 0, [&] { prompt->setCanEvaluate(false); }, "توجه",
         "وارد شدید، اما ورود با اثر انگشت فعال نشد: "
         "این دستگاه اکنون نمی‌تواند اثر انگشت را بررسی کند. "
         "دفعهٔ بعد با رمز ورود وارد شوید.",
         "تأیید", "", std::nullopt},
        {"no fingerprint to check, in English", 1, [&] { prompt->setCanEvaluate(false); }, "Attention",
         "You are logged in, but fingerprint login could not be turned on: this device cannot check a "
         "fingerprint now. Log in with your passcode next time.",
         "OK", "", std::nullopt},
        {"no key", 0, [&] { keys->setKey(std::nullopt); }, "توجه", "error keychain unavailable", "تأیید",
         "secItem added error keychain unavailable", std::nullopt},
        {"the file cannot be written", 1, blockFolder, "Attention", "-36", "OK", "secItem added -36",
         std::nullopt},
    };
    // Each case starts from the same state: no item folder, a fresh key, a prompt that can
    // evaluate, and the case's language.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(itemsFolder);
        keys->setKey(platform::InMemoryKeyProvider::randomKey());
        prompt->setCanEvaluate(true);
        utility().setLanguage(c.language);
        c.arrange();
        // The arranging add is drained and its alerts and logs are cleared, so only the add under
        // test is judged.
        env.runLoop().runUntilIdle();
        env.alerts().clear();
        logLines.clear();

        utility().addItemAsync("secret-2468");
        // No alert may show before the loop runs, because the status is reported only after the
        // keychain answers.
        EXPECT_TRUE(env.alerts().alerts().empty()) << "reported once the keychain has answered";
        env.runLoop().runUntilIdle();

        ASSERT_EQ(env.alerts().alerts().size(), 1u);
        const auto& alert = env.alerts().alerts().front();
        EXPECT_EQ(alert.title, c.title);
        EXPECT_EQ(alert.message, c.message);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{c.button});
        const bool logged = std::find(logLines.begin(), logLines.end(), c.logLine) != logLines.end();
        // Where `logLine` is empty, this only checks that no empty line was logged.
        EXPECT_EQ(logged, !c.logLine.empty());
        // "secret" is the start of the passcode being added, so no log line may carry it.
        for (const auto& line : logLines)
            EXPECT_EQ(line.find("secret"), std::string::npos) << line;

        std::error_code ec;
        // With an error code, a missing folder or a plain file yields an end iterator, so the
        // count is 0 instead of an exception.
        const auto files = std::distance(std::filesystem::directory_iterator(itemsFolder, ec), {});
        EXPECT_EQ(files, c.storedAfter ? 1 : 0);
        if (c.storedAfter) {
            EXPECT_EQ(stored("047"), c.storedAfter) << "the stored passcode stays";
        }
    }
}

TEST_F(KeychainItemTest, ADeleteIssuedBeforeAnAddNeverRemovesTheNewItem) {
    utility().addItemAsync("old");
    env.runLoop().runUntilIdle();

    // The delete and the add are queued in call order, so the delete runs first and "new" remains.
    utility().deleteItemAsync();
    utility().addItemAsync("new");
    env.runLoop().runUntilIdle();
    EXPECT_EQ(stored("047"), "new");

    // The read-and-update waits for the fingerprint; the delete issued after it waits too.
    prompt->setHoldsAnswers(true);
    // The read-then-update waits on the held fingerprint answer; the delete queued after it waits
    // as well.
    utility().copyMatchingNUpdateAsync("newer");
    utility().deleteItemAsync();
    env.runLoop().runUntilIdle();
    // Approving lets the update finish first; the delete then runs and removes "newer".
    ASSERT_TRUE(prompt->answerOldest(platform::BiometricResult::Approved));
    prompt->setHoldsAnswers(false);
    env.runLoop().runUntilIdle();
    EXPECT_EQ(stored("047"), std::nullopt);
    EXPECT_TRUE(env.alerts().alerts().empty());
}

TEST_F(KeychainItemTest, UpdatesReplaceSilentlyAndReadThenUpdateAddsWhenThereIsNoItem) {
    // Updating when no item exists adds nothing.
    utility().updateItemAsync("lost");
    env.runLoop().runUntilIdle();
    EXPECT_EQ(stored("047"), std::nullopt) << "an update adds nothing";

    utility().addItemAsync("1");
    utility().updateItemAsync("2");
    env.runLoop().runUntilIdle();
    EXPECT_EQ(stored("047"), "2");

    utility().copyMatchingNUpdateAsync("3");
    env.runLoop().runUntilIdle();
    EXPECT_EQ(stored("047"), "3");
    EXPECT_EQ(prompt->reasons().at(prompt->reasons().size() - 2), "Authenticate to access service password");

    // With the fingerprint refused, the read fails and the add meets the existing item, so "3"
    // stays and no alert shows.
    prompt->setAnswer(platform::BiometricResult::Refused);
    utility().copyMatchingNUpdateAsync("4"); // the read fails, the add finds the item: nothing changes
    env.runLoop().runUntilIdle();
    prompt->setAnswer(platform::BiometricResult::Approved);
    EXPECT_EQ(stored("047"), "3");

    utility().deleteItemAsync();
    // After the delete, the read finds no item and the add stores "5".
    utility().copyMatchingNUpdateAsync("5");
    env.runLoop().runUntilIdle();
    EXPECT_EQ(stored("047"), "5");
    EXPECT_TRUE(env.alerts().alerts().empty());
}

TEST_F(KeychainItemTest, StatusTexts) {
    // Known statuses map to their phrase, while any other status, even INT32_MIN, is printed as
    // its decimal number.
    const std::pair<std::int32_t, std::string> cases[] = {
        {0, "success"},
        {-25300, "error item not found"},
        {-25299, "error item already exists"},
        {-25293, "error item authentication failed"},
        {-25291, "error keychain unavailable"},
        {-128, "-128"},
        {-34018, "-34018"},
        {1, "1"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& [status, text] : cases)
        EXPECT_EQ(utility().keychainErrorToString(status), text) << status;
}

} // namespace
} // namespace keychain_item_test
