#pragma once

#include "platform/security/SecretBytes.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// AES-256-GCM as the keychain uses it. A sealed box is nonce (12 bytes) || ciphertext || tag
// (16 bytes); the additional data is authenticated but not stored.
inline constexpr std::size_t kAesGcmKeySize = 32;
inline constexpr std::size_t kAesGcmNonceSize = 12;
inline constexpr std::size_t kAesGcmTagSize = 16;

// Encrypts under a fresh random nonce. Nothing when the key is not 32 bytes or the cipher or the
// random source fails.
std::optional<std::vector<unsigned char>> aesGcmSeal(const SecretBytes& key,
                                                     std::span<const unsigned char> additionalData,
                                                     std::span<const unsigned char> plaintext);

// Decrypts a sealed box. Nothing unless the key is 32 bytes, the box is long enough and the tag
// verifies over the ciphertext and the additional data: the plaintext of a box that fails is wiped,
// never returned in part.
std::optional<SecretBytes> aesGcmOpen(const SecretBytes& key, std::span<const unsigned char> additionalData,
                                      std::span<const unsigned char> sealed);

} // namespace platform
