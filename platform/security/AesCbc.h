#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// AES-128 in CBC mode without padding: the input must be a whole number of blocks and the output
// is exactly as long, nothing added or stripped. Used for payloads whose producers pad by themselves.
inline constexpr std::size_t kAesCbcBlockSize = 16;
inline constexpr std::size_t kAesCbcKeySize = 16;

// A key or an IV: always exactly one block, so the cipher never reads past it.
using AesCbcBlock = std::array<unsigned char, kAesCbcBlockSize>;

enum class AesCbcOperation { Encrypt, Decrypt };

enum class AesCbcStatus {
    Success,
    NotWholeBlocks, // the input length is not a multiple of 16
    BufferTooSmall, // the output holds fewer bytes than the input
    CipherFailed,   // the cipher library refused (out of memory); nothing is written
};

// The text's bytes in a zeroed block: a shorter text is padded with zero bytes, the empty text is the
// zero block. Nothing when the text is longer than 16 bytes: it is refused, never cut.
std::optional<AesCbcBlock> aesCbcBlockFromText(std::string_view text);

// Runs the operation over the whole input into `output`. Without an IV the IV is the zero block.
// `written` is the number of bytes put in `output` (the input's length on success, 0 otherwise).
AesCbcStatus aesCbc128(AesCbcOperation operation, const AesCbcBlock& key, const AesCbcBlock* iv,
                       std::span<const unsigned char> input, std::span<unsigned char> output,
                       std::size_t& written);

} // namespace platform
