/*
 * Serves a key held in memory, guarded by a mutex, so that tests can set, swap or remove it while
 * keychain operations are running.
 */
#include "platform/security/InMemoryKeyProvider.h"

#include "platform/security/AesGcm.h"

#include <openssl/rand.h>

#include <cstdlib>

namespace platform {

std::shared_ptr<InMemoryKeyProvider> InMemoryKeyProvider::withRandomKey() {
    return std::make_shared<InMemoryKeyProvider>(randomKey());
}

SecretBytes InMemoryKeyProvider::randomKey() {
    SecretBytes key(kAesGcmKeySize);
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
        std::abort(); // a test without randomness cannot mean anything
    return key;
}

void InMemoryKeyProvider::setKey(std::optional<SecretBytes> key) {
    std::lock_guard lock(mutex_);
    key_ = std::move(key);
}

std::optional<SecretBytes> InMemoryKeyProvider::key(KeyRequest) {
    std::lock_guard lock(mutex_);
    if (!key_)
        return std::nullopt;
    // Each caller gets its own copy, which it can wipe when its operation ends without touching
    // the key that is held here.
    return key_->copy();
}

} // namespace platform
