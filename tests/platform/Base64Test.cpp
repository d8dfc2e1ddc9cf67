#include "platform/foundation/Base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace base64_test {
namespace {

using namespace platform;

TEST(Base64Test, DecodesSkippingCharactersOutsideTheAlphabet) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"", ""},
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"TWE", "Ma"}, // the closing "=" may be missing
        {"TQ", "M"},
        {"TW\r\nFu\n", "Man"},
        {" T.W*F\tu ", "Man"},
        {"TWFu\xd8\xb3TWFu", "ManMan"}, // bytes of other scripts are skipped too
        {"+/+/", "\xfb\xff\xbf"},
        {"-_-_", ""}, // the URL alphabet is not this one
        {"TQ==\n", "M"},
        {"TQ= =", "M"},
        {"T", std::nullopt}, // a lone letter makes no byte
        {"TWFuT", std::nullopt},
        {"TQ==TWFu", std::nullopt}, // data after the padding
        {"=TWFu", std::nullopt},
        {"\n\n", ""},
    };
    for (const auto& [text, expected] : cases) {
        const auto bytes = base64DecodeSkippingOthers(text);
        ASSERT_EQ(bytes.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *expected) << text;
        }
    }
}

TEST(Base64Test, DecodesEveryByteValue) {
    // All 256 byte values, in the standard encoding with line breaks every 76 characters.
    std::string encoded;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        const auto b2 = i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0u;
        encoded += alphabet[b0 >> 2];
        encoded += alphabet[((b0 & 3u) << 4) | (b1 >> 4)];
        encoded += i + 1 < bytes.size() ? alphabet[((b1 & 15u) << 2) | (b2 >> 6)] : '=';
        encoded += i + 2 < bytes.size() ? alphabet[b2 & 63u] : '=';
        if (encoded.size() % 77 == 76)
            encoded += '\n';
    }
    const auto decoded = base64DecodeSkippingOthers(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), bytes);
}

} // namespace
} // namespace base64_test
