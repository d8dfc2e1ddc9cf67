/*
 * Stores secret strings, each under a service name, as one sealed file per service in a folder,
 * and runs every request one at a time. Each public call captures its arguments, the folder
 * current at that moment and its reply into an operation. enqueue starts the chain, runNext runs
 * the oldest operation, and that operation's finish callback lets operationFinished schedule the
 * next one. The steps on the queue do the file work with the key provider's key and the item
 * codec. A read of a protected item waits for the biometric prompt and resumes on the queue, and
 * every reply is posted to the main queue.
 */
#include "platform/security/Keychain.h"

#include "platform/foundation/DataFolder.h"
#include "platform/foundation/Log.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/security/FileKeyProvider.h"
#include "platform/security/KeychainItemCodec.h"
#include "platform/security/PrivateFileIO.h"
#include "platform/security/SecretBytes.h"

#include <openssl/evp.h>

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

DispatchQueue& keychainQueue() {
    // Each task scheduled below goes to this one serial queue, so no two steps of the keychain
    // ever run at the same time.
    return DispatchQueue::serial("platform.keychain");
}

std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<Keychain>& keychainSlot() {
    // Guarded by sharedMutex(). It stays empty until shared() fills it with a default keychain or
    // setShared installs one.
    static std::shared_ptr<Keychain> keychain;
    return keychain;
}

std::span<const unsigned char> bytesOf(std::string_view text) {
    // A view of the text's own bytes with no copy; it is only valid while the string lives.
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The file of a service: the hex SHA-256 of its name, so that any name makes a safe file name and
// the folder's listing does not show the mobile numbers.
std::filesystem::path itemFile(const std::filesystem::path& folder, const std::string& service) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(service.data(), service.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        length = 0; // cannot happen with a built-in digest; leaves a name no item uses
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name;
    // Each digest byte becomes two characters, high nibble first, so the 32 bytes of SHA-256 make
    // a 64-character name before ".item" is added.
    for (unsigned int i = 0; i < length; ++i) {
        name += kHex[digest[i] >> 4];
        name += kHex[digest[i] & 0x0f];
    }
    return folder / (name + ".item");
}

// The item's file, when there is one that can be read at all.
std::optional<SecretBytes> readItemFile(const std::filesystem::path& file) {
    SecretBytes bytes;
    std::string reason;
    // A refused read is logged but reported as missing, so callers see only two cases: a file, or
    // no item at all.
    switch (readPrivateFile(file, KeychainItemCodec::kMaxFileSize, OwnerCheck::None, bytes, &reason)) {
    case PrivateFileRead::Read:
        return bytes;
    case PrivateFileRead::Missing:
        return std::nullopt;
    case PrivateFileRead::Refused:
        log("keychain: an item's file cannot be read (" + reason + "); it counts as missing");
        return std::nullopt;
    }
    return std::nullopt;
}

// The value of the item's file under `key`, or nothing when it does not open.
std::optional<SecretBytes> openItem(const SecretBytes& key, const std::string& service,
                                    const SecretBytes& file) {
    // The service name goes to the codec along with the key and the file's bytes.
    auto value = KeychainItemCodec::open(key, service, file.bytes());
    if (!value)
        log("keychain: an item's file does not authenticate; it counts as missing");
    return value;
}

OSStatus writeItem(const std::filesystem::path& folder, const std::string& service, const SecretBytes& key,
                   KeychainAccessControl accessControl, const SecretBytes& value) {
    // Any failure here, whether sealing, making the folder or writing, is reported to the caller
    // as errSecIO.
    const auto sealed = KeychainItemCodec::seal(key, service, accessControl, value.bytes());
    if (!sealed)
        return errSecIO;
    if (!DataFolder::makePrivateFolder(folder))
        return errSecIO;
    std::string reason;
    // Replace swaps the whole file at once, so a reader sees either the old item or the new one.
    if (!writePrivateFileAtomically(itemFile(folder, service), *sealed, ExistingFile::Replace, &reason)) {
        log("keychain: cannot write an item: " + reason);
        return errSecIO;
    }
    return errSecSuccess;
}

void postStatus(const Keychain::StatusReply& reply, OSStatus status) {
    // A null reply skips posting, but the status is still computed, so the change still happens.
    if (reply)
        DispatchQueue::mainQueue().async([reply, status] { reply(status); });
}

std::string toText(const SecretBytes& bytes) {
    // Failed reads pass an empty SecretBytes, so the reply then receives an empty string.
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

std::shared_ptr<Keychain> Keychain::create(Configuration configuration) {
    // The keychain lives in a shared_ptr because each scheduled step calls shared_from_this to
    // keep it alive.
    return std::shared_ptr<Keychain>(new Keychain(std::move(configuration)));
}

Keychain::Keychain(Configuration configuration) : configuration_(std::move(configuration)) {
    // An absent key provider or prompt is filled in here, so the steps never test them for null.
    if (!configuration_.keyProvider)
        configuration_.keyProvider = std::make_shared<FileKeyProvider>(FileKeyProvider::defaultFile());
    if (!configuration_.biometricPrompt)
        configuration_.biometricPrompt = BiometricPrompt::unavailable();
}

Keychain::~Keychain() = default;

Keychain& Keychain::shared() {
    std::lock_guard lock(sharedMutex());
    auto& slot = keychainSlot();
    // The default keychain is made on the first call that finds the slot empty, under the same
    // lock as setShared.
    if (!slot)
        slot = create();
    return *slot;
}

void Keychain::setShared(std::shared_ptr<Keychain> keychain) {
    std::lock_guard lock(sharedMutex());
    // Operations already queued on the keychain being replaced still hold it through
    // shared_from_this, so they finish on it.
    keychainSlot() = std::move(keychain);
}

std::filesystem::path Keychain::folderForIssue() const {
    // This is evaluated when an operation is issued, not when it runs, so a change of data folder
    // affects only later calls.
    if (!configuration_.folder.empty())
        return configuration_.folder;
    return DataFolder::root() / "Library" / "Keychains";
}

// --- The serial order ---------------------------------------------------------------------------

void Keychain::enqueue(Operation operation) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(operation));
    // running_ guarantees at most one runNext chain: later operations only join pending_.
    if (running_)
        return; // the operation that runs now starts the next one when it finishes
    running_ = true;
    keychainQueue().async([self = shared_from_this()] { self->runNext(); });
}

void Keychain::runNext() {
    Operation operation;
    {
        std::lock_guard lock(mutex_);
        // pending_ is not empty here, because runNext is scheduled only after a push or after
        // operationFinished has seen an operation waiting.
        operation = std::move(pending_.front());
        pending_.pop_front();
    }
    // An operation may finish later (after the prompt); the guard keeps a second call harmless.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The atomic exchange lets only the first call of finish advance the chain, whichever thread
    // makes it.
    operation([self = shared_from_this(), finished] {
        if (!finished->exchange(true))
            self->operationFinished();
    });
}

void Keychain::operationFinished() {
    std::lock_guard lock(mutex_);
    // running_ is cleared under the same lock that enqueue pushes under, so an operation added at
    // this moment either is seen here or starts a new chain.
    if (pending_.empty()) {
        running_ = false;
        return;
    }
    keychainQueue().async([self = shared_from_this()] { self->runNext(); });
}

// --- Operations ------------------------------------------------------------------------------------

void Keychain::add(std::string service, std::string value, KeychainAccessControl accessControl,
                   StatusReply reply) {
    // The string is copied into SecretBytes at the time of the call. The operation uses the copy
    // later, on the queue.
    auto secret = std::make_shared<SecretBytes>(bytesOf(value));
    enqueue([this, folder = folderForIssue(), service = std::move(service), secret, accessControl,
             reply = std::move(reply)](const Finish& finish) {
        postStatus(reply, addNow(folder, service, *secret, accessControl));
        finish();
    });
}

void Keychain::update(std::string service, std::string value, StatusReply reply) {
    auto secret = std::make_shared<SecretBytes>(bytesOf(value));
    enqueue([this, folder = folderForIssue(), service = std::move(service), secret,
             reply = std::move(reply)](const Finish& finish) {
        postStatus(reply, updateNow(folder, service, *secret));
        finish();
    });
}

void Keychain::deleteItem(std::string service, StatusReply reply) {
    enqueue([this, folder = folderForIssue(), service = std::move(service),
             reply = std::move(reply)](const Finish& finish) {
        postStatus(reply, deleteNow(folder, service));
        finish();
    });
}

void Keychain::copyMatching(std::string service, std::string reason, DataReply reply) {
    enqueue([this, folder = folderForIssue(), service = std::move(service), reason = std::move(reason),
             reply = std::move(reply)](const Finish& finish) {
        // The status and value are posted to the main thread first, and only then does the next
        // operation start.
        readNow(folder, service, reason, [reply, finish](OSStatus status, SecretBytes value) {
            if (reply)
                DispatchQueue::mainQueue().async(
                    [reply, status, text = toText(value)] { reply(status, text); });
            finish();
        });
    });
}

void Keychain::copyMatchingThenUpdateOrAdd(std::string service, std::string reason, std::string value,
                                           KeychainAccessControl accessControl, StatusReply reply) {
    auto secret = std::make_shared<SecretBytes>(bytesOf(value));
    enqueue([this, folder = folderForIssue(), service = std::move(service), reason = std::move(reason),
             secret, accessControl, reply = std::move(reply)](const Finish& finish) {
        readNow(folder, service, reason,
                [this, folder, service, secret, accessControl, reply, finish](OSStatus status, SecretBytes) {
                    postStatus(reply, status == errSecSuccess
                                          ? updateNow(folder, service, *secret)
                                          : addNow(folder, service, *secret, accessControl));
                    finish();
                });
    });
}

// --- Steps on the queue -------------------------------------------------------------------------

OSStatus Keychain::addNow(const std::filesystem::path& folder, const std::string& service,
                          const SecretBytes& value, KeychainAccessControl accessControl) {
    // The size is checked before the key is asked for, so a value that is too large never causes a
    // key file to be created.
    if (value.size() > KeychainItemCodec::kMaxValueSize)
        return errSecParam;
    if (accessControl == KeychainAccessControl::BiometryCurrentSet &&
        !configuration_.biometricPrompt->canEvaluate())
        return errSecAuthFailed;
    // Adding is the only step that may create the key file.
    const auto key = configuration_.keyProvider->key(KeyRequest::CreateIfMissing);
    if (!key)
        return errSecNotAvailable;
    // Only an existing file that opens under this key counts as a duplicate. A file sealed under
    // another key, or one that is damaged, is overwritten.
    if (const auto existing = readItemFile(itemFile(folder, service));
        existing && openItem(*key, service, *existing))
        return errSecDuplicateItem;
    return writeItem(folder, service, *key, accessControl, value);
}

OSStatus Keychain::updateNow(const std::filesystem::path& folder, const std::string& service,
                             const SecretBytes& value) {
    if (value.size() > KeychainItemCodec::kMaxValueSize)
        return errSecParam;
    // The file is read before the key is requested, so a missing item never touches the key
    // provider, and Existing never creates a key.
    const auto existing = readItemFile(itemFile(folder, service));
    if (!existing)
        return errSecItemNotFound;
    const auto key = configuration_.keyProvider->key(KeyRequest::Existing);
    // The old value must open before it is replaced, so that the access control kept is the one
    // that was sealed, not whatever the header now says.
    if (!key || !openItem(*key, service, *existing))
        return errSecItemNotFound;
    // This is the access control from the header of the file that just authenticated.
    const auto accessControl = KeychainItemCodec::accessControlOf(existing->bytes());
    return writeItem(folder, service, *key, *accessControl, value);
}

OSStatus Keychain::deleteNow(const std::filesystem::path& folder, const std::string& service) {
    // Deleting needs neither the key nor the prompt. ENOENT maps to not found, and any other error
    // maps to errSecIO.
    if (::unlink(itemFile(folder, service).c_str()) == 0)
        return errSecSuccess;
    return errno == ENOENT ? errSecItemNotFound : errSecIO;
}

void Keychain::readNow(const std::filesystem::path& folder, const std::string& service,
                       const std::string& reason, ReadResult then) {
    auto file = readItemFile(itemFile(folder, service));
    // The access control comes from the file's header before any key is requested. A file whose
    // header cannot be parsed counts as missing.
    const auto accessControl = file ? KeychainItemCodec::accessControlOf(file->bytes()) : std::nullopt;
    if (!accessControl) {
        then(errSecItemNotFound, SecretBytes());
        return;
    }
    auto open = [this, service, then](const SecretBytes& file) {
        // The key is requested only when the file is actually opened, which for a protected item
        // is after the prompt approves.
        const auto key = configuration_.keyProvider->key(KeyRequest::Existing);
        auto value = key ? openItem(*key, service, file) : std::nullopt;
        if (!value)
            then(errSecItemNotFound, SecretBytes());
        else
            then(errSecSuccess, std::move(*value));
    };
    if (*accessControl == KeychainAccessControl::None) {
        open(*file);
        return;
    }
    // The file is moved into shared storage so that it outlives readNow while the prompt is open.
    auto sealed = std::make_shared<SecretBytes>(std::move(*file));
    auto answered = std::make_shared<std::atomic<bool>>(false);
    configuration_.biometricPrompt->evaluate(
        reason, [self = shared_from_this(), sealed, answered, open, then](BiometricResult result) {
            if (answered->exchange(true))
                return; // a prompt answers once; a second answer is ignored
            // Back on the keychain's queue, whichever thread the prompt answered on.
            keychainQueue().async([self, sealed, open, then, result] {
                // Approved opens the file. Cancelled maps to errSecUserCanceled. Refused and
                // Unavailable both map to errSecAuthFailed.
                switch (result) {
                case BiometricResult::Approved:
                    open(*sealed);
                    return;
                case BiometricResult::Cancelled:
                    then(errSecUserCanceled, SecretBytes());
                    return;
                case BiometricResult::Refused:
                case BiometricResult::Unavailable:
                    then(errSecAuthFailed, SecretBytes());
                    return;
                }
            });
        });
}

} // namespace platform
