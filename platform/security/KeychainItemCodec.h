#pragma once

#include "platform/security/AesGcm.h"
#include "platform/security/KeychainAccessControl.h"
#include "platform/security/SecretBytes.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of one keychain item's file:
//   "RVKC", format version 1, access control (1 byte), then an AES-256-GCM box
//   (nonce || ciphertext || tag) of the value.
// The header and the service name are the box's additional data, so a file whose access control
// was changed, or that was moved to another service's name, does not open.
class KeychainItemCodec {
public:
    static constexpr std::size_t kHeaderSize = 6;
    static constexpr std::size_t kMaxValueSize = 16 * 1024;
    static constexpr std::size_t kMaxFileSize =
        kHeaderSize + kAesGcmNonceSize + kMaxValueSize + kAesGcmTagSize;

    // The access control the header names; nothing when the bytes are not an item of this format.
    // Not yet authenticated: it only says whether to ask before opening.
    static std::optional<KeychainAccessControl> accessControlOf(std::span<const unsigned char> file);

    // Nothing when the value is larger than kMaxValueSize or the cipher fails.
    static std::optional<std::vector<unsigned char>> seal(const SecretBytes& key, std::string_view service,
                                                          KeychainAccessControl accessControl,
                                                          std::span<const unsigned char> value);

    // The value, or nothing when the bytes are not an item of this format or do not authenticate
    // under this key and service.
    static std::optional<SecretBytes> open(const SecretBytes& key, std::string_view service,
                                           std::span<const unsigned char> file);
};

} // namespace platform
