#pragma once

#include <string>
#include <string_view>

namespace platform {
class UserDefaults;
}

// A scanned QR text carries its payload as Base64 of AES-128-CBC ciphertext under a key and IV shared
// with the codes' producers. The payload is not authenticated: anyone who knows the key can make one,
// so nothing may act on it without a server inquiry and the user's confirmation.

// The user-defaults settings that hold the key and the IV as text (at most 16 bytes each; a shorter
// text is padded with zero bytes). When a setting is absent or not a text, its default applies.
inline constexpr std::string_view kBKQrPayloadKeySetting = "BKQrPayloadKey";
inline constexpr std::string_view kBKQrPayloadIVSetting = "BKQrPayloadIV";

struct BKQrPayloadCipher {
    std::string key;
    std::string iv;
};

// The key and IV the settings give now.
BKQrPayloadCipher BKQrPayloadCipherFromDefaults(const platform::UserDefaults& defaults);

// Base64 (characters outside the alphabet skipped) -> AES-128-CBC decryption -> UTF-8 text -> only
// letters, marks and digits of any script and the characters of "/!@#$%^&*()_+-=~`" kept (which
// drops the zero bytes that fill the last block, blanks and control characters). An empty payload
// when any step fails: Base64 that does not make whole bytes, ciphertext that is not whole blocks, a
// key or IV longer than 16 bytes, or text that is not well-formed UTF-8.
std::string BKDecodeScannedQrPayload(std::string_view scannedText, const BKQrPayloadCipher& cipher);
