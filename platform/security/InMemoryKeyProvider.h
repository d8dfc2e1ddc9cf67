#pragma once

#include "platform/security/KeyProvider.h"

#include <memory>
#include <mutex>

namespace platform {

// A key held in memory, for tests: set one, change it (an item sealed under the old key no longer
// opens) or take it away (the keychain is then unavailable). Thread-safe.
class InMemoryKeyProvider final : public KeyProvider {
public:
    // A provider with a fresh random key.
    static std::shared_ptr<InMemoryKeyProvider> withRandomKey();

    explicit InMemoryKeyProvider(std::optional<SecretBytes> key = std::nullopt) : key_(std::move(key)) {}

    void setKey(std::optional<SecretBytes> key);
    static SecretBytes randomKey();

    std::optional<SecretBytes> key(KeyRequest request) override;

private:
    std::mutex mutex_;
    std::optional<SecretBytes> key_;
};

} // namespace platform
