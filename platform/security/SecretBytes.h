#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

// Bytes that must not outlive their use: keys and decrypted values. The storage is sized once at
// construction (so it never reallocates and leaves copies behind) and wiped when the object goes
// away or is moved from. Copies are explicit.
class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(std::size_t size);
    SecretBytes(std::span<const unsigned char> bytes);
    ~SecretBytes();
    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    SecretBytes copy() const { return SecretBytes(bytes()); }

    unsigned char* data() { return bytes_.data(); }
    const unsigned char* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    std::span<const unsigned char> bytes() const { return bytes_; }

    // Keeps the first `size` bytes (no larger than now) and wipes the rest.
    void shrink(std::size_t size);

private:
    void wipe();

    std::vector<unsigned char> bytes_;
};

} // namespace platform
