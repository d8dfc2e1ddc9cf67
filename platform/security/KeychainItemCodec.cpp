/*
 * Builds and checks the bytes of one keychain item file: a six-byte header of magic, version and
 * access-control byte, followed by an AES-GCM box. seal and open compute the same additional data
 * from the header and the service name, so the cipher authenticates both. accessControlOf is the
 * gate that open, and callers deciding whether to prompt, pass first; it rejects a wrong size,
 * magic, version or access byte before any decryption is tried.
 */
#include "platform/security/KeychainItemCodec.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::array<unsigned char, 4> kMagic{'R', 'V', 'K', 'C'};
constexpr unsigned char kVersion = 1;
constexpr std::size_t kHeaderSize = KeychainItemCodec::kHeaderSize;
static_assert(kHeaderSize == kMagic.size() + 2);

// Byte 4 holds the format version and byte 5 the enum's value, so a BiometryCurrentSet item's
// header ends with kVersion, 1.
std::array<unsigned char, kHeaderSize> header(KeychainAccessControl accessControl) {
    return {kMagic[0], kMagic[1], kMagic[2], kMagic[3], kVersion, static_cast<unsigned char>(accessControl)};
}

// The header followed directly by the service name, with no separator: a 6-byte header and service
// "mail" give 10 bytes.
std::vector<unsigned char> additionalData(std::span<const unsigned char> header, std::string_view service) {
    // Sized once and filled in place (GCC 12 misreads an insert after a copy from an array).
    std::vector<unsigned char> data(header.size() + service.size());
    std::copy(header.begin(), header.end(), data.begin());
    std::copy(service.begin(), service.end(), data.begin() + static_cast<std::ptrdiff_t>(header.size()));
    return data;
}

} // namespace

std::optional<KeychainAccessControl> KeychainItemCodec::accessControlOf(std::span<const unsigned char> file) {
    // The smallest valid file is an empty value's box (header + nonce + tag); anything past
    // kMaxFileSize would hold a value seal refuses to make.
    if (file.size() < kHeaderSize + kAesGcmNonceSize + kAesGcmTagSize || file.size() > kMaxFileSize)
        return std::nullopt;
    if (!std::equal(kMagic.begin(), kMagic.end(), file.begin()) || file[4] != kVersion)
        return std::nullopt;
    // Only the two known enum values pass; any other byte, such as 2, means the bytes are not an
    // item.
    switch (file[5]) {
    case static_cast<unsigned char>(KeychainAccessControl::None):
        return KeychainAccessControl::None;
    case static_cast<unsigned char>(KeychainAccessControl::BiometryCurrentSet):
        return KeychainAccessControl::BiometryCurrentSet;
    default:
        return std::nullopt;
    }
}

std::optional<std::vector<unsigned char>> KeychainItemCodec::seal(const SecretBytes& key,
                                                                  std::string_view service,
                                                                  KeychainAccessControl accessControl,
                                                                  std::span<const unsigned char> value) {
    if (value.size() > kMaxValueSize)
        return std::nullopt;
    const auto head = header(accessControl);
    auto box = aesGcmSeal(key, additionalData(head, service), value);
    if (!box)
        return std::nullopt;
    std::vector<unsigned char> file(head.size() + box->size());
    std::copy(head.begin(), head.end(), file.begin());
    std::copy(box->begin(), box->end(), file.begin() + static_cast<std::ptrdiff_t>(head.size()));
    return file;
}

std::optional<SecretBytes> KeychainItemCodec::open(const SecretBytes& key, std::string_view service,
                                                   std::span<const unsigned char> file) {
    if (!accessControlOf(file))
        return std::nullopt;
    // The header is taken from the file, not rebuilt, so a file with a changed access byte yields
    // different additional data and fails the tag check.
    const auto head = file.first(kHeaderSize);
    return aesGcmOpen(key, additionalData(head, service), file.subspan(kHeaderSize));
}

} // namespace platform
