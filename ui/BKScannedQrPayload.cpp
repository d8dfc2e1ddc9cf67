/*
 * Turns a scanned QR text into its payload. The key and IV come from user defaults, with built-in
 * values when a setting is absent. Decoding runs Base64, AES-128-CBC decryption, UTF-8 parsing and
 * a character filter in that order, and returns an empty string as soon as any step fails.
 */
#include "ui/BKScannedQrPayload.h"

#include "platform/foundation/Base64.h"
#include "platform/foundation/CharacterClass.h"
#include "platform/foundation/UnicodeText.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/security/AesCbc.h"

#include <vector>

namespace {

// The values the codes' producers use unless a deployment sets others.
constexpr std::string_view kDefaultKey = "K7Q2ZX91mopwRa34";
constexpr std::string_view kDefaultIV = "rtb3817#9&^wqk62";

constexpr std::u32string_view kKeptPunctuation = U"/!@#$%^&*()_+-=~`";

bool isKept(char32_t c) {
    return platform::isLetterMarkOrDigit(c) || kKeptPunctuation.find(c) != std::u32string_view::npos;
}

} // namespace

BKQrPayloadCipher BKQrPayloadCipherFromDefaults(const platform::UserDefaults& defaults) {
    return BKQrPayloadCipher{defaults.stringForKey(kBKQrPayloadKeySetting).value_or(std::string(kDefaultKey)),
                             defaults.stringForKey(kBKQrPayloadIVSetting).value_or(std::string(kDefaultIV))};
}

std::string BKDecodeScannedQrPayload(std::string_view scannedText, const BKQrPayloadCipher& cipher) {
    const auto key = platform::aesCbcBlockFromText(cipher.key);
    const auto iv = platform::aesCbcBlockFromText(cipher.iv);
    const auto ciphertext = platform::base64DecodeSkippingOthers(scannedText);
    if (!key || !iv || !ciphertext)
        return {};

    // Decryption never gives more bytes than the ciphertext holds, so a buffer of its size is
    // enough; only the first `written` bytes are read afterwards.
    std::vector<unsigned char> plaintext(ciphertext->size());
    std::size_t written = 0;
    if (platform::aesCbc128(platform::AesCbcOperation::Decrypt, *key, &*iv, *ciphertext, plaintext,
                            written) != platform::AesCbcStatus::Success)
        return {};

    // Only the bytes the decryption reported are parsed, so the unused tail of the buffer never
    // reaches the text.
    const auto points = platform::codePointsOfUtf8(
        std::string_view(reinterpret_cast<const char*>(plaintext.data()), written));
    if (!points)
        return {};
    // The filter works on code points rather than bytes, so a multi-byte letter is kept or dropped
    // whole.
    std::u32string kept;
    for (const char32_t c : *points) {
        if (isKept(c))
            kept.push_back(c);
    }
    // The kept code points go back to UTF-8 by way of an ICU UnicodeString built from UTF-32.
    return platform::utf8FromUnicode(icu::UnicodeString::fromUTF32(
        reinterpret_cast<const UChar32*>(kept.data()), static_cast<int32_t>(kept.size())));
}
