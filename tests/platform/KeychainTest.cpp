/*
 * Tests the keychain through its asynchronous callback API. Each fixture helper issues one call,
 * drains the test run loop and returns what the callback recorded, so each test reads as a series
 * of synchronous steps. The keychain is wired to a folder under the test environment's data
 * folder, an in-memory key provider and a fake biometric prompt, and tests steer outcomes through
 * those fakes: setting prompt answers, removing the key, or holding prompts open. Other tests
 * corrupt the item files on disk directly. The rest cover the file key provider's key creation,
 * its refusal of untrustworthy key files, and how its default path is resolved from environment
 * variables.
 */
#include "platform/security/Keychain.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/runloop/MainThread.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/FileKeyProvider.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace keychain_test {
namespace {

using platform::BiometricResult;
using platform::KeychainAccessControl;
using platform::OSStatus;

// Default access for the add helper; an item added this way asks the biometric prompt on every
// read.
constexpr auto kProtected = KeychainAccessControl::BiometryCurrentSet;

// A missing or unreadable file leaves the stream failed, so the result is an empty string rather
// than an exception.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Truncates first, so writing an empty string leaves an empty file.
void writeAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// lstat reports a symbolic link's own mode, not its target's. If the call fails, the
// zero-initialised struct yields mode 0 and the EXPECT records the failure.
unsigned modeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

class KeychainTest : public ::testing::Test {
protected:
    // Runs after every member initialiser, so the folder, key provider and prompt already exist
    // when the keychain receives them.
    KeychainTest() { keychain = platform::Keychain::create({folder, keys, prompt}); }

    OSStatus add(const std::string& service, const std::string& value,
                 KeychainAccessControl access = kProtected) {
        // Sentinel that differs from success (0, as the event strings later show), so a callback
        // that never ran fails the comparison.
        OSStatus result = 1;
        keychain->add(service, value, access, [&](OSStatus status) { result = status; });
        // Drains queued work so the reply has been delivered before the helper returns; this
        // relies on the keychain replying through this run loop.
        env.runLoop().runUntilIdle();
        return result;
    }
    OSStatus update(const std::string& service, const std::string& value) {
        OSStatus result = 1;
        keychain->update(service, value, [&](OSStatus status) { result = status; });
        env.runLoop().runUntilIdle();
        return result;
    }
    OSStatus remove(const std::string& service) {
        OSStatus result = 1;
        keychain->deleteItem(service, [&](OSStatus status) { result = status; });
        env.runLoop().runUntilIdle();
        return result;
    }
    std::pair<OSStatus, std::string> copy(const std::string& service) {
        // The "none" sentinel differs from the empty string that failed reads are expected to
        // return.
        std::pair<OSStatus, std::string> result{1, "none"};
        keychain->copyMatching(service, "Touch the sensor", [&](OSStatus status, std::string value) {
            result = {status, std::move(value)};
        });
        env.runLoop().runUntilIdle();
        return result;
    }
    // The error_code overload yields an empty list when the folder has not been created yet,
    // instead of throwing.
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            out.push_back(entry.path());
        return out;
    }
    // Returns an empty path when there is no file, so later file operations fail the test rather
    // than index an empty vector.
    std::filesystem::path onlyFile() const {
        const auto all = files();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? std::filesystem::path() : all.front();
    }

    testing_support::TestEnvironment env;
    std::filesystem::path folder = env.dataFolder() / "Library" / "Keychains";
    // A fresh random key for each test; tests swap or clear it through setKey.
    std::shared_ptr<platform::InMemoryKeyProvider> keys = platform::InMemoryKeyProvider::withRandomKey();
    std::shared_ptr<platform::FakeBiometricPrompt> prompt = std::make_shared<platform::FakeBiometricPrompt>();
    std::shared_ptr<platform::Keychain> keychain;
};

TEST_F(KeychainTest, StatusesThroughAnItemsLife) {
    // On an empty keychain, a read, an update and a delete all report a missing item.
    EXPECT_EQ(copy("0912047"), std::make_pair(platform::errSecItemNotFound, std::string()));
    EXPECT_EQ(update("0912047", "x"), platform::errSecItemNotFound);
    EXPECT_EQ(remove("0912047"), platform::errSecItemNotFound);

    EXPECT_EQ(add("0912047", "1357"), platform::errSecSuccess);
    EXPECT_EQ(add("0912047", "2468"), platform::errSecDuplicateItem);
    EXPECT_EQ(copy("0912047"), std::make_pair(platform::errSecSuccess, std::string("1357")))
        << "a duplicate add leaves the stored value";
    EXPECT_EQ(copy("0913047").first, platform::errSecItemNotFound) << "items are told apart by service";

    EXPECT_EQ(update("0912047", "8642"), platform::errSecSuccess);
    EXPECT_EQ(copy("0912047"), std::make_pair(platform::errSecSuccess, std::string("8642")));
    EXPECT_EQ(prompt->reasons().size(), 2u) << "the update kept the item protected";

    // 16 × 1024 + 1 = 16385 bytes, one byte over 16 KiB, is rejected as a parameter error.
    EXPECT_EQ(add("big", std::string(16 * 1024 + 1, 'x')), platform::errSecParam);
    EXPECT_EQ(remove("0912047"), platform::errSecSuccess);
    EXPECT_EQ(copy("0912047").first, platform::errSecItemNotFound);
    // Deleting the last item leaves the folder empty, and the rejected oversized add wrote nothing
    // either.
    EXPECT_TRUE(files().empty());
}

TEST_F(KeychainTest, TheBiometricPromptGuardsProtectedItemsOnly) {
    ASSERT_EQ(add("guarded", "1357"), platform::errSecSuccess);
    const struct {
        BiometricResult answer;
        OSStatus status;
        std::string value;
    } cases[] = {
        {BiometricResult::Approved, platform::errSecSuccess, "1357"},
        {BiometricResult::Refused, platform::errSecAuthFailed, ""},
        {BiometricResult::Unavailable, platform::errSecAuthFailed, ""},
        {BiometricResult::Cancelled, platform::errSecUserCanceled, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        prompt->setAnswer(c.answer);
        EXPECT_EQ(copy("guarded"), std::make_pair(c.status, c.value));
    }
    // One prompt per case, each carrying the reason string that the copy helper passes.
    EXPECT_EQ(prompt->reasons(), std::vector<std::string>(4, "Touch the sensor"));

    ASSERT_EQ(add("open", "2468", KeychainAccessControl::None), platform::errSecSuccess);
    EXPECT_EQ(copy("open"), std::make_pair(platform::errSecSuccess, std::string("2468")));
    EXPECT_EQ(copy("missing").first, platform::errSecItemNotFound);
    EXPECT_EQ(prompt->reasons().size(), 4u) << "no prompt for an open item or a missing one";

    // With no sensor available, adding a protected item fails before anything is written. The two
    // files are "guarded" and "open".
    prompt->setCanEvaluate(false);
    EXPECT_EQ(add("no sensor", "1357"), platform::errSecAuthFailed);
    EXPECT_EQ(files().size(), 2u) << "nothing stored without a fingerprint to check";
}

TEST_F(KeychainTest, WithoutAKeyNothingIsStoredAndNothingOpens) {
    ASSERT_EQ(add("kept", "1357"), platform::errSecSuccess);
    // With the key gone, adds report errSecNotAvailable, while reads and updates of the existing
    // item report it missing. Its file stays on disk, as the count of 1 shows.
    keys->setKey(std::nullopt);
    EXPECT_EQ(add("new", "2468"), platform::errSecNotAvailable);
    EXPECT_EQ(copy("kept").first, platform::errSecItemNotFound);
    EXPECT_EQ(update("kept", "2468"), platform::errSecItemNotFound);
    EXPECT_EQ(files().size(), 1u);
}

TEST_F(KeychainTest, TheFileIsPrivateSealedAndFreshlyNoncedOnEveryWrite) {
    const std::string passcode = "passcode-4711-unique";
    ASSERT_EQ(add("0912345678047", passcode), platform::errSecSuccess);
    const auto file = onlyFile();
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    const auto first = readAll(file);
    // Neither the value nor the first ten characters of the service name may appear in the file
    // contents or in its name.
    EXPECT_EQ(first.find(passcode), std::string::npos);
    EXPECT_EQ(first.find("0912345678"), std::string::npos);
    EXPECT_EQ(file.filename().string().find("0912345678"), std::string::npos);

    // An update with the same value must rewrite the same path without leaving a second file. The
    // bytes still differ because a fresh nonce is used.
    ASSERT_EQ(update("0912345678047", passcode), platform::errSecSuccess);
    EXPECT_EQ(onlyFile(), file) << "no temporary file left behind";
    EXPECT_NE(readAll(file), first) << "the same value sealed again under a new nonce";
}

TEST_F(KeychainTest, ATamperedOrUnreadableFileIsNoItem) {
    // Each harm receives the single item file and damages it in place. The last one replaces the
    // file with a directory of the same name.
    const std::function<void(const std::filesystem::path&)> harms[] = {
        [](const auto& f) { writeAll(f, ""); },
        [](const auto& f) { writeAll(f, readAll(f).substr(0, 20)); },
        [](const auto& f) { writeAll(f, readAll(f).substr(0, readAll(f).size() - 1)); },
        [](const auto& f) { writeAll(f, readAll(f) + "x"); },
        [](const auto& f) {
            auto b = readAll(f);
            b[4] ^= 1;
            writeAll(f, b);
        }, // format version
        [](const auto& f) {
            auto b = readAll(f);
            b[5] = 0;
            writeAll(f, b);
        }, // access control
        [](const auto& f) {
            auto b = readAll(f);
            b[8] ^= 1;
            writeAll(f, b);
        }, // nonce
        [](const auto& f) {
            auto b = readAll(f);
            b[20] ^= 0x80;
            writeAll(f, b);
        }, // ciphertext
        [](const auto& f) {
            auto b = readAll(f);
            b.back() ^= 1;
            writeAll(f, b);
        }, // tag
        [](const auto& f) {
            std::filesystem::remove(f);
            std::filesystem::create_directory(f);
        },
    };
    int index = 0;
    // Each round starts from an empty folder, so the add succeeds. Both read and update must then
    // treat the damaged item as absent.
    for (const auto& harm : harms) {
        SCOPED_TRACE(index++);
        ASSERT_EQ(add("svc", "1357-2468"), platform::errSecSuccess);
        harm(onlyFile());
        EXPECT_EQ(copy("svc"), std::make_pair(platform::errSecItemNotFound, std::string()));
        EXPECT_EQ(update("svc", "x"), platform::errSecItemNotFound);
        // remove_all rather than remove, because the last harm leaves a directory behind.
        std::filesystem::remove_all(onlyFile());
    }

    // A sealed item moved to another service's name, and one sealed under a lost key.
    ASSERT_EQ(add("first", "1111"), platform::errSecSuccess);
    const auto firstFile = onlyFile();
    ASSERT_EQ(add("second", "2222"), platform::errSecSuccess);
    // Copies the first item's sealed bytes over the second's file. The read that follows fails, so
    // the sealed contents are bound to their own service.
    for (const auto& f : files())
        if (f != firstFile)
            std::filesystem::copy_file(firstFile, f, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(copy("second").first, platform::errSecItemNotFound);
    // Swapping in a new random key leaves the first item unreadable.
    keys->setKey(platform::InMemoryKeyProvider::randomKey());
    EXPECT_EQ(copy("first").first, platform::errSecItemNotFound);

    // An add takes the place of an item that no longer opens.
    EXPECT_EQ(add("first", "3333"), platform::errSecSuccess);
    // An add over an item that no longer opens succeeds instead of reporting a duplicate.
    EXPECT_EQ(copy("first"), std::make_pair(platform::errSecSuccess, std::string("3333")));
}

TEST_F(KeychainTest, OperationsRunInIssueOrderEvenWhileThePromptIsOpen) {
    ASSERT_EQ(add("svc", "old"), platform::errSecSuccess);
    // Prompts stay pending until answerOldest is called, which keeps the first read open.
    prompt->setHoldsAnswers(true);
    std::vector<std::string> events;
    // Builds a callback that captures the label by value, so each reply records its own label.
    auto note = [&](std::string what) {
        return [&events, what](OSStatus s) { events.push_back(what + std::to_string(s)); };
    };
    auto noteRead = [&](OSStatus s, std::string v) {
        events.push_back("read " + std::to_string(s) + " " + v);
    };

    keychain->copyMatching("svc", "why", noteRead);
    keychain->deleteItem("svc", note("delete "));
    keychain->add("svc", "new", kProtected, note("add "));
    keychain->copyMatching("svc", "why", noteRead);
    env.runLoop().runUntilIdle();
    // Even the delete and the add, which need no prompt, wait: operations run strictly one after
    // another behind the pending read.
    EXPECT_TRUE(events.empty()) << "everything waits behind the open prompt";

    ASSERT_TRUE(prompt->answerOldest(BiometricResult::Approved));
    env.runLoop().runUntilIdle();
    // Approving the first prompt lets the read, delete and add finish. The second read then opens
    // its own held prompt.
    EXPECT_EQ(events, (std::vector<std::string>{"read 0 old", "delete 0", "add 0"}));
    ASSERT_TRUE(prompt->answerOldest(BiometricResult::Approved));
    env.runLoop().runUntilIdle();
    // The second read sees the value written by the add queued before it.
    EXPECT_EQ(events.back(), "read 0 new");
}

TEST_F(KeychainTest, ReadThenUpdateOrAddIsOneStep) {
    const auto readThenWrite = [&](const std::string& value) {
        OSStatus result = 1;
        keychain->copyMatchingThenUpdateOrAdd("svc", "why", value, kProtected,
                                              [&](OSStatus s) { result = s; });
        env.runLoop().runUntilIdle();
        return result;
    };
    // With no item present, the combined call adds one; the second call finds it and updates.
    EXPECT_EQ(readThenWrite("first"), platform::errSecSuccess) << "added";
    EXPECT_EQ(readThenWrite("second"), platform::errSecSuccess) << "updated";
    EXPECT_EQ(copy("svc").second, "second");
    prompt->setAnswer(BiometricResult::Refused);
    // A refused read is treated like a missing item, so the call tries an add, which hits the
    // stored item. The value stays "second".
    EXPECT_EQ(readThenWrite("third"), platform::errSecDuplicateItem) << "a refused read falls back to an add";
    prompt->setAnswer(BiometricResult::Approved);
    EXPECT_EQ(copy("svc").second, "second");
}

TEST(KeychainRealThreadTest, RepliesReachTheMainLoopInIssueOrder) {
    platform::RunLoop::resetMain(std::make_shared<platform::RealClock>());
    testing_support::TemporaryFolder folder;
    auto keychain = platform::Keychain::create({folder.path(), platform::InMemoryKeyProvider::withRandomKey(),
                                                std::make_shared<platform::FakeBiometricPrompt>()});
    std::vector<std::string> events;
    auto note = [&](std::string what) {
        return [&events, what](OSStatus s) {
            // Every reply must arrive on the main thread, whichever thread did the work.
            EXPECT_TRUE(platform::isMainThread());
            events.push_back(what + std::to_string(s));
        };
    };
    keychain->add("svc", "old", kProtected, note("add "));
    keychain->deleteItem("svc", note("delete "));
    keychain->add("svc", "new", kProtected, note("add "));
    keychain->copyMatching("svc", "why", [&](OSStatus s, std::string v) {
        events.push_back("read " + std::to_string(s) + " " + v);
        // The read is issued last, so its reply ends the run once every earlier reply has arrived.
        platform::RunLoop::main().stop();
    });
    // A bounded deadline: the test fails rather than hangs if the replies never arrive.
    auto deadline = platform::Timer::scheduled(platform::seconds(10), platform::Timer::Repeats::No,
                                               [] { platform::RunLoop::main().stop(); });
    platform::RunLoop::main().run();
    // Cancels the deadline so it cannot stop a later run of the main loop.
    deadline->invalidate();
    // The dispatch queues are shut down before the main loop is swapped back.
    platform::shutDownDispatchQueues();
    platform::RunLoop::resetMain(std::make_shared<platform::VirtualClock>());
    EXPECT_EQ(events, (std::vector<std::string>{"add 0", "delete 0", "add 0", "read 0 new"}));
}

class FileKeyProviderTest : public ::testing::Test {
protected:
    std::optional<platform::SecretBytes> keyOf(const std::filesystem::path& file,
                                               platform::KeyRequest request) {
        // A new provider for each call, so every answer must come from the file itself.
        return platform::FileKeyProvider(file).key(request);
    }

    testing_support::TestEnvironment env; // the data folder
    testing_support::TemporaryFolder config;
    // The parent directory does not exist yet; creating a key must create it with mode 0700.
    std::filesystem::path file = config.path() / "rovanta" / "keychain.key";
};

TEST_F(FileKeyProviderTest, MakesOnePrivateKeyOnDemand) {
    // Asking only for an existing key returns nothing and creates no file.
    EXPECT_FALSE(keyOf(file, platform::KeyRequest::Existing));
    EXPECT_FALSE(std::filesystem::exists(file)) << "a read never makes a key";

    const auto made = keyOf(file, platform::KeyRequest::CreateIfMissing);
    ASSERT_TRUE(made);
    // A created key is 32 bytes, and reading it back returns the same bytes.
    EXPECT_EQ(made->size(), 32u);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    const auto again = keyOf(file, platform::KeyRequest::Existing);
    ASSERT_TRUE(again);
    EXPECT_TRUE(
        std::equal(made->bytes().begin(), made->bytes().end(), again->bytes().begin(), again->bytes().end()));
    // Exactly one entry in the key's directory: the key file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1)
        << "no temporary file left behind";
}

TEST_F(FileKeyProviderTest, RefusesAKeyFileItCannotTrust) {
    ASSERT_TRUE(keyOf(file, platform::KeyRequest::CreateIfMissing));
    const std::string good = readAll(file);
    const struct {
        const char* what;
        std::function<void()> harm;
    } cases[] = {
        {"open to the group", [&] { ::chmod(file.c_str(), 0640); }},
        {"too short", [&] { writeAll(file, good.substr(0, 31)); }},
        {"too long", [&] { writeAll(file, good + "x"); }},
        {"a symbolic link",
         [&] {
             writeAll(config.path() / "elsewhere", good);
             ::chmod((config.path() / "elsewhere").c_str(), 0600);
             std::filesystem::remove(file);
             std::filesystem::create_symlink(config.path() / "elsewhere", file);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.harm();
        // Each damaged file is refused even when creation is allowed, and is not replaced by a new
        // key.
        EXPECT_FALSE(keyOf(file, platform::KeyRequest::CreateIfMissing)) << "refused, never replaced";
        // Removing first matters for the symbolic link case: otherwise writeAll would write
        // through the link instead of replacing it.
        std::filesystem::remove(file);
        writeAll(file, good);
        ::chmod(file.c_str(), 0600);
    }

    const auto inside = env.dataFolder() / "keychain.key";
    // A key path inside the data folder is refused, and no file is created there.
    EXPECT_FALSE(keyOf(inside, platform::KeyRequest::CreateIfMissing));
    EXPECT_FALSE(std::filesystem::exists(inside)) << "a key beside the items would protect nothing";
}

TEST_F(FileKeyProviderTest, TheDefaultFileFollowsTheSettings) {
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    // Saves the three variables, unset ones included, so the loop at the end restores the
    // environment exactly.
    for (const char* name : {"ROVANTA_KEY_FILE", "XDG_CONFIG_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }

    ::setenv("ROVANTA_KEY_FILE", "/keys/mine.key", 1);
    ::setenv("XDG_CONFIG_HOME", "/xdg", 1);
    ::setenv("HOME", "/home/u", 1);
    // Precedence: the explicit key-file variable wins, then XDG_CONFIG_HOME, then HOME with
    // .config appended.
    EXPECT_EQ(platform::FileKeyProvider::defaultFile(), "/keys/mine.key");
    ::unsetenv("ROVANTA_KEY_FILE");
    EXPECT_EQ(platform::FileKeyProvider::defaultFile(), "/xdg/rovanta/keychain.key");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    // An empty XDG_CONFIG_HOME counts as unset, so the path falls back to HOME.
    EXPECT_EQ(platform::FileKeyProvider::defaultFile(), "/home/u/.config/rovanta/keychain.key");

    // Variables that were unset before the test are unset again rather than left empty.
    for (const auto& s : saved) {
        if (s.value)
            ::setenv(s.name.c_str(), s.value->c_str(), 1);
        else
            ::unsetenv(s.name.c_str());
    }
}

} // namespace
} // namespace keychain_test
