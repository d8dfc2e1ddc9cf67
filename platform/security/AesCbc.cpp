#include "platform/security/AesCbc.h"
#include "platform/security/CipherContext.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// OpenSSL counts lengths in int: longer inputs go through in pieces of whole blocks, which CBC
// chains exactly as if in one call.
constexpr std::size_t kLargestPiece = std::size_t{1} << 30;

} // namespace

std::optional<AesCbcBlock> aesCbcBlockFromText(std::string_view text) {
    if (text.size() > kAesCbcBlockSize)
        return std::nullopt;
    AesCbcBlock block{};
    std::copy(text.begin(), text.end(), block.begin());
    return block;
}

AesCbcStatus aesCbc128(AesCbcOperation operation, const AesCbcBlock& key, const AesCbcBlock* iv,
                       std::span<const unsigned char> input, std::span<unsigned char> output,
                       std::size_t& written) {
    written = 0;
    if (input.size() % kAesCbcBlockSize != 0)
        return AesCbcStatus::NotWholeBlocks;
    if (output.size() < input.size())
        return AesCbcStatus::BufferTooSmall;

    const AesCbcBlock zeroIv{};
    const int encrypt = operation == AesCbcOperation::Encrypt ? 1 : 0;
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), (iv ? *iv : zeroIv).data(),
                          encrypt) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        return AesCbcStatus::CipherFailed;

    std::size_t done = 0;
    while (done < input.size()) {
        const std::size_t piece = std::min(kLargestPiece, input.size() - done);
        int length = 0;
        if (EVP_CipherUpdate(context.get(), output.data() + done, &length, input.data() + done,
                             static_cast<int>(piece)) != 1 ||
            static_cast<std::size_t>(length) != piece) {
            std::fill(output.begin(), output.begin() + static_cast<std::ptrdiff_t>(input.size()), 0);
            return AesCbcStatus::CipherFailed;
        }
        done += piece;
    }
    // Without padding and with whole blocks nothing is held back, so the final step writes nothing;
    // it still gets a block of its own to point at, as `output` may be empty.
    unsigned char tail[kAesCbcBlockSize];
    int finalLength = 0;
    if (EVP_CipherFinal_ex(context.get(), tail, &finalLength) != 1 || finalLength != 0) {
        std::fill(output.begin(), output.begin() + static_cast<std::ptrdiff_t>(input.size()), 0);
        return AesCbcStatus::CipherFailed;
    }
    written = done;
    return AesCbcStatus::Success;
}

} // namespace platform
