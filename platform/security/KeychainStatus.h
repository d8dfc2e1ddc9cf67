#pragma once

#include <cstdint>

namespace platform {

// The result of a keychain operation, with the phone platform's values so that screens compare
// against the numbers they know.
using OSStatus = std::int32_t;

inline constexpr OSStatus errSecSuccess = 0;
// The user dismissed the biometric prompt.
inline constexpr OSStatus errSecUserCanceled = -128;
// Could not write the item's file.
inline constexpr OSStatus errSecIO = -36;
// A value too large to keep in the keychain.
inline constexpr OSStatus errSecParam = -50;
// No key to encrypt with: nothing can be stored.
inline constexpr OSStatus errSecNotAvailable = -25291;
// The biometric check said no, or cannot be made.
inline constexpr OSStatus errSecAuthFailed = -25293;
inline constexpr OSStatus errSecDuplicateItem = -25299;
// No item, or one whose file cannot be read or fails authentication.
inline constexpr OSStatus errSecItemNotFound = -25300;

} // namespace platform
