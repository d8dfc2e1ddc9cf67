/*
 * Checks aesCbc128 and aesCbcBlockFromText against a published AES-128 CBC example, the
 * whole-block and buffer-size refusals, and the zero-padding of key texts. Two helpers turn hex
 * strings into byte vectors or 16-byte blocks. Each test drives the functions through a table of
 * cases, so a failure names its input.
 */
#include "platform/security/AesCbc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace aes_cbc_test {
namespace {

using namespace platform;

// Reads two hex digits per byte, so "2b7e" gives {0x2b, 0x7e}. A trailing odd digit is dropped
// because the loop needs i + 1 in range, and std::stoi throws on a pair that is not hex.
std::vector<unsigned char> fromHex(std::string_view hex) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

AesCbcBlock blockFromHex(std::string_view hex) {
    const auto bytes = fromHex(hex);
    // Value-initialised so that a shorter hex string leaves the rest of the block zero.
    AesCbcBlock block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// The published CBC-AES128 example: four blocks under one key and the IV 00 01 .. 0f.
const AesCbcBlock kNistKey = blockFromHex("2b7e151628aed2a6abf7158809cf4f3c");
const AesCbcBlock kNistIV = blockFromHex("000102030405060708090a0b0c0d0e0f");
const std::string kNistPlaintext = "6bc1bee22e409f96e93d7e117393172a"
                                   "ae2d8a571e03ac9c9eb76fac45af8e51"
                                   "30c81c46a35ce411e5fbc1191a0a52ef"
                                   "f69f2445df4f9b17ad2b417be66c3710";
const std::string kNistCiphertext = "7649abac8119b246cee98e9b12e9197d"
                                    "5086cb9b507219ee95db113a917678b2"
                                    "73bed6b8e3c1743b7116e69e22229516"
                                    "3ff1caa1681fac09120eca307586e1a7";

TEST(AesCbcTest, MatchesThePublishedVectorsBothWays) {
    struct Case {
        AesCbcOperation operation;
        const AesCbcBlock* iv;
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {AesCbcOperation::Encrypt, &kNistIV, kNistPlaintext, kNistCiphertext},
        {AesCbcOperation::Decrypt, &kNistIV, kNistCiphertext, kNistPlaintext},
        // One block: the chain starts from the IV alone.
        {AesCbcOperation::Encrypt, &kNistIV, kNistPlaintext.substr(0, 32), kNistCiphertext.substr(0, 32)},
        // No IV is the zero block: the first block is then the plain block cipher's output.
        {AesCbcOperation::Encrypt, nullptr, kNistPlaintext.substr(0, 32), "3ad77bb40d7a3660a89ecaf32466ef97"},
        {AesCbcOperation::Decrypt, nullptr, "3ad77bb40d7a3660a89ecaf32466ef97", kNistPlaintext.substr(0, 32)},
    };
    for (const auto& c : cases) {
        const auto input = fromHex(c.input);
        // One block of slack is filled with 0xAA and written is preset to 99. This shows that the
        // call sets written itself and writes exactly input.size() bytes, with no padding block
        // added.
        std::vector<unsigned char> output(input.size() + kAesCbcBlockSize, 0xAA);
        std::size_t written = 99;
        EXPECT_EQ(aesCbc128(c.operation, kNistKey, c.iv, input, output, written), AesCbcStatus::Success)
            << c.input;
        ASSERT_EQ(written, input.size()) << c.input;
        output.resize(written);
        EXPECT_EQ(output, fromHex(c.expected)) << c.input;
    }

    // A later block decrypts on its own given the ciphertext block before it as the IV.
    const AesCbcBlock secondBlockIV = blockFromHex(kNistCiphertext.substr(0, 32));
    const auto secondBlock = fromHex(kNistCiphertext.substr(32, 32));
    std::vector<unsigned char> output(16);
    std::size_t written = 0;
    ASSERT_EQ(aesCbc128(AesCbcOperation::Decrypt, kNistKey, &secondBlockIV, secondBlock, output, written),
              AesCbcStatus::Success);
    EXPECT_EQ(output, fromHex(kNistPlaintext.substr(32, 32)));
}

TEST(AesCbcTest, RefusesPartBlocksAndShortBuffersWithoutWriting) {
    struct Case {
        std::size_t inputSize;
        std::size_t outputSize;
        AesCbcStatus status;
    };
    // The case of 1 byte into an empty buffer shows that the whole-block check comes before the
    // buffer check. 32 into 32 shows that an exact fit is enough, and empty input succeeds with
    // nothing written.
    const Case cases[] = {
        {15, 64, AesCbcStatus::NotWholeBlocks}, {17, 64, AesCbcStatus::NotWholeBlocks},
        {1, 0, AesCbcStatus::NotWholeBlocks},   {32, 31, AesCbcStatus::BufferTooSmall},
        {16, 0, AesCbcStatus::BufferTooSmall},  {32, 32, AesCbcStatus::Success},
        {0, 0, AesCbcStatus::Success},
    };
    for (const auto operation : {AesCbcOperation::Encrypt, AesCbcOperation::Decrypt}) {
        for (const auto& c : cases) {
            const std::vector<unsigned char> input(c.inputSize, 0x11);
            std::vector<unsigned char> output(c.outputSize, 0xAA);
            std::size_t written = 99;
            EXPECT_EQ(aesCbc128(operation, kNistKey, nullptr, input, output, written), c.status)
                << c.inputSize << " into " << c.outputSize;
            // A refused call must leave written at 0 and every output byte still 0xAA.
            if (c.status != AesCbcStatus::Success) {
                EXPECT_EQ(written, 0u);
                EXPECT_EQ(output, std::vector<unsigned char>(c.outputSize, 0xAA));
            } else {
                EXPECT_EQ(written, c.inputSize);
            }
        }
    }
}

TEST(AesCbcTest, KeyTextsAreZeroPaddedAndLongerOnesRefused) {
    // Texts of up to 16 bytes are copied byte for byte and zero-filled to 16. "K7Q2ZX91mopwRa34"
    // is exactly 16 bytes and fills the block, one more character is refused, and the limit counts
    // bytes rather than letters.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"", "00000000000000000000000000000000"},
        {"abc", "61626300000000000000000000000000"},
        {"K7Q2ZX91mopwRa34", "4b3751325a5839316d6f707752613334"},
        {"K7Q2ZX91mopwRa34x", std::nullopt},
        {std::string("ab\0c", 4), "61620063000000000000000000000000"}, // a zero byte is a byte like any other
        {"\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85\xd8\xa7",
         std::nullopt}, // 9 letters, 18 bytes
    };
    for (const auto& [text, hex] : cases) {
        const auto block = aesCbcBlockFromText(text);
        // A refusal is std::nullopt, so presence must match before the bytes are compared.
        ASSERT_EQ(block.has_value(), hex.has_value()) << text;
        if (hex) {
            EXPECT_EQ(*block, blockFromHex(*hex)) << text;
        }
    }
}

} // namespace
} // namespace aes_cbc_test
