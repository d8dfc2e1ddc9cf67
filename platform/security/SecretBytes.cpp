/*
 * Implements SecretBytes so that bytes are overwritten with OPENSSL_cleanse whenever they leave an
 * object: on destruction, when a move overwrites it, and when shrink cuts them off.
 */
#include "platform/security/SecretBytes.h"

#include <openssl/crypto.h>

namespace platform {

SecretBytes::SecretBytes(std::size_t size) : bytes_(size) {}

SecretBytes::SecretBytes(std::span<const unsigned char> bytes) : bytes_(bytes.begin(), bytes.end()) {}

SecretBytes::~SecretBytes() {
    wipe();
}

SecretBytes::SecretBytes(SecretBytes&& other) noexcept : bytes_(std::move(other.bytes_)) {
    // Leaves the source empty, so its destructor has nothing left to wipe.
    other.bytes_.clear();
}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
    // Without this guard, a self-move would wipe its own bytes before taking them.
    if (this != &other) {
        wipe();
        bytes_ = std::move(other.bytes_);
        other.bytes_.clear();
    }
    return *this;
}

void SecretBytes::shrink(std::size_t size) {
    if (size >= bytes_.size())
        return;
    OPENSSL_cleanse(bytes_.data() + size, bytes_.size() - size);
    bytes_.resize(size); // shrinking never reallocates
}

void SecretBytes::wipe() {
    if (!bytes_.empty())
        OPENSSL_cleanse(bytes_.data(), bytes_.size());
    bytes_.clear();
}

} // namespace platform
