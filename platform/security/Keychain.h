#pragma once

#include "platform/security/BiometricPrompt.h"
#include "platform/security/KeyProvider.h"
#include "platform/security/KeychainAccessControl.h"
#include "platform/security/KeychainStatus.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

class SecretBytes;

// The keychain: generic-password items, one per service name, each kept in its own file sealed
// with AES-256-GCM under the key provider's key, the service name bound in as additional data,
// written atomically with mode 0600 in a 0700 folder. No value is ever written in the clear: with
// no key, nothing is stored.
//
// Every operation returns at once and runs later on the keychain's serial queue, strictly in the
// order issued: an operation starts only when the one before has finished, including one that
// waits for the biometric prompt. So a delete issued before an add can never remove the added item.
// Each reply is posted to the main queue; an empty reply is allowed. Thread-safe; queued
// operations keep the keychain alive until they have run.
//
// A file that cannot be read, is not an item, or does not authenticate under the current key and
// its service name counts as no item: reads and updates answer errSecItemNotFound and an add
// replaces it. Nothing of such a file is ever decrypted in part.
class Keychain : public std::enable_shared_from_this<Keychain> {
public:
    struct Configuration {
        // Where the item files live; empty: <data folder>/Library/Keychains, the data folder being
        // the one in use when the operation is issued.
        std::filesystem::path folder;
        // Null: a FileKeyProvider on FileKeyProvider::defaultFile().
        std::shared_ptr<KeyProvider> keyProvider;
        // Null: BiometricPrompt::unavailable().
        std::shared_ptr<BiometricPrompt> biometricPrompt;
    };
    using StatusReply = std::function<void(OSStatus status)>;
    // `value` is empty unless the status is errSecSuccess.
    using DataReply = std::function<void(OSStatus status, std::string value)>;

    static std::shared_ptr<Keychain> create(Configuration configuration = {});

    // The application's keychain, made with the default configuration on first use.
    static Keychain& shared();
    // Installs the application's keychain (tests, or a shell with an on-screen prompt); null
    // makes the next shared() build the default one. Operations already issued finish on the
    // keychain they were issued to.
    static void setShared(std::shared_ptr<Keychain> keychain);

    ~Keychain();
    Keychain(const Keychain&) = delete;
    Keychain& operator=(const Keychain&) = delete;

    // Stores a new item. errSecDuplicateItem when the service has one (the stored value stays);
    // errSecAuthFailed for a BiometryCurrentSet item while the prompt cannot evaluate;
    // errSecNotAvailable when there is no key; errSecParam for a value over 16 KiB; errSecIO when
    // the file cannot be written.
    void add(std::string service, std::string value, KeychainAccessControl accessControl, StatusReply reply);

    // Replaces the value of an existing item, keeping its access control; it does not ask the
    // prompt, as it reveals nothing. errSecItemNotFound when there is no item.
    void update(std::string service, std::string value, StatusReply reply);

    // Removes the service's file, whatever it holds. errSecItemNotFound when there is none.
    void deleteItem(std::string service, StatusReply reply);

    // Reads the value. For a BiometryCurrentSet item the prompt is asked first, with `reason`, and
    // only its approval lets the key be read: a refusal or no prompt gives errSecAuthFailed, a
    // dismissal errSecUserCanceled. No prompt is shown when there is no item.
    void copyMatching(std::string service, std::string reason, DataReply reply);

    // As one operation: reads the item as copyMatching does; when that succeeds replaces its value,
    // otherwise adds the value as a new item with `accessControl`. Replies with the status of the
    // update or the add.
    void copyMatchingThenUpdateOrAdd(std::string service, std::string reason, std::string value,
                                     KeychainAccessControl accessControl, StatusReply reply);

private:
    using Finish = std::function<void()>;
    using Operation = std::function<void(Finish)>;
    using ReadResult = std::function<void(OSStatus, SecretBytes)>;

    explicit Keychain(Configuration configuration);

    void enqueue(Operation operation);
    void runNext();
    void operationFinished();
    std::filesystem::path folderForIssue() const;

    // The steps, on the keychain's queue.
    OSStatus addNow(const std::filesystem::path& folder, const std::string& service, const SecretBytes& value,
                    KeychainAccessControl accessControl);
    OSStatus updateNow(const std::filesystem::path& folder, const std::string& service,
                       const SecretBytes& value);
    OSStatus deleteNow(const std::filesystem::path& folder, const std::string& service);
    // Calls `then` on the keychain's queue, at once or after the prompt has answered.
    void readNow(const std::filesystem::path& folder, const std::string& service, const std::string& reason,
                 ReadResult then);

    Configuration configuration_;
    std::mutex mutex_;
    std::deque<Operation> pending_;
    bool running_ = false;
};

} // namespace platform
