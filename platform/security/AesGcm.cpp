/*
 * Seals and opens the keychain's boxes with AES-256-GCM through one OpenSSL cipher context per
 * call. Sealing draws a random nonce and writes nonce, ciphertext and tag into one buffer. Opening
 * splits that buffer at the same offsets and checks the tag before it gives anything back.
 */
#include "platform/security/AesGcm.h"
#include "platform/security/CipherContext.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace platform {

namespace {

// OpenSSL counts lengths in int; the keychain's items are far smaller.
bool fitsInt(std::size_t size) {
    // Every length is cast to int for OpenSSL, so a size above INT_MAX is refused before any cast
    // could wrap it.
    return size <= static_cast<std::size_t>(INT_MAX);
}

} // namespace

// The key, the additional data and the plaintext are checked first, and the random source is asked
// next, all before a cipher context is made.
std::optional<std::vector<unsigned char>> aesGcmSeal(const SecretBytes& key,
                                                     std::span<const unsigned char> additionalData,
                                                     std::span<const unsigned char> plaintext) {
    if (key.size() != kAesGcmKeySize || !fitsInt(additionalData.size()) || !fitsInt(plaintext.size()))
        return std::nullopt;
    // Sized once so that each part is written in place: a 5-byte plaintext gives 12 + 5 + 16 = 33
    // bytes, with the ciphertext at offset 12 and the tag at offset 17.
    std::vector<unsigned char> sealed(kAesGcmNonceSize + plaintext.size() + kAesGcmTagSize);
    unsigned char* nonce = sealed.data();
    unsigned char* ciphertext = nonce + kAesGcmNonceSize;
    unsigned char* tag = ciphertext + plaintext.size();
    // The nonce goes straight into the box's first 12 bytes, so it travels with the ciphertext
    // that depends on it.
    if (RAND_bytes(nonce, static_cast<int>(kAesGcmNonceSize)) != 1)
        return std::nullopt;

    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The additional data goes in with a null output, so it is authenticated but not encrypted.
    // GCM writes as many bytes as it reads, so Final adds none at ciphertext + length, and the tag
    // can only be taken after Final.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, additionalData.data(),
                          static_cast<int>(additionalData.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), ciphertext, &length, plaintext.data(),
                          static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), ciphertext + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kAesGcmTagSize), tag) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<SecretBytes> aesGcmOpen(const SecretBytes& key, std::span<const unsigned char> additionalData,
                                      std::span<const unsigned char> sealed) {
    // The shortest box is 28 bytes, nonce and tag with nothing between them, and it opens to an
    // empty value.
    if (key.size() != kAesGcmKeySize || sealed.size() < kAesGcmNonceSize + kAesGcmTagSize ||
        !fitsInt(additionalData.size()) || !fitsInt(sealed.size()))
        return std::nullopt;
    const auto nonce = sealed.first(kAesGcmNonceSize);
    // The ciphertext is whatever lies between nonce and tag: a 33-byte box holds 5 bytes of it.
    const auto ciphertext =
        sealed.subspan(kAesGcmNonceSize, sealed.size() - kAesGcmNonceSize - kAesGcmTagSize);
    const auto tag = sealed.last(kAesGcmTagSize);
    // The tag is handed to OpenSSL through a non-const pointer; it only reads it.
    unsigned char expectedTag[kAesGcmTagSize];
    std::copy(tag.begin(), tag.end(), expectedTag);

    SecretBytes plaintext(ciphertext.size());
    // An empty value still needs somewhere to point: a null output would make OpenSSL read the
    // input as additional data.
    unsigned char emptyOutput[1];
    unsigned char* output = plaintext.empty() ? emptyOutput : plaintext.data();
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The expected tag is set before DecryptFinal, which is the step that compares it, so a
    // changed byte anywhere in the box or the additional data ends here with nothing.
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, additionalData.data(),
                          static_cast<int>(additionalData.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), output, &length, ciphertext.data(),
                          static_cast<int>(ciphertext.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kAesGcmTagSize),
                            expectedTag) != 1 ||
        EVP_DecryptFinal_ex(context.get(), output + length, &length) != 1)
        return std::nullopt; // `plaintext` is wiped on the way out
    return plaintext;
}

} // namespace platform
