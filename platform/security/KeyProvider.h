#pragma once

#include "platform/security/SecretBytes.h"

#include <optional>

namespace platform {

// What a caller needs from the key: one to read existing items with, or one to store with, made
// if there is none yet.
enum class KeyRequest { Existing, CreateIfMissing };

// Hands the keychain the 32-byte key it encrypts its items with. The keychain asks for it on its
// own queue (any thread), once per operation, and wipes its copy when the operation ends.
// Nothing means no key is available: the keychain then stores nothing and reads nothing.
class KeyProvider {
public:
    virtual ~KeyProvider() = default;
    virtual std::optional<SecretBytes> key(KeyRequest request) = 0;
};

} // namespace platform
