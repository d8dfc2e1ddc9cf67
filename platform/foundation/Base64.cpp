/*
 * Decodes Base64 one letter at a time, gathering six bits per letter and emitting a byte whenever
 * eight are pending. lettersInGroup counts letters modulo four, so a lone trailing letter is
 * detected at the end.
 */
#include "platform/foundation/Base64.h"

namespace platform {

namespace {

// The six-bit value of a letter of the alphabet, or -1.
int sextetOf(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

std::optional<std::vector<unsigned char>> base64DecodeSkippingOthers(std::string_view text) {
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() / 4 * 3 + 3);
    unsigned bits = 0;
    int bitCount = 0;
    int lettersInGroup = 0;
    bool padded = false;
    for (const char c : text) {
        // Once "=" is seen, any later letter of the alphabet fails the whole decode.
        if (c == '=') {
            padded = true;
            continue;
        }
        const int sextet = sextetOf(c);
        if (sextet < 0)
            continue;
        if (padded)
            return std::nullopt;
        // Sixteen bits are enough because at most six unused bits remain before each letter. For
        // example, "TQ" gives 19 and 16, so the bits are 1232 with 12 pending; one byte, 1232 >> 4
        // = 77, is emitted and four bits are left unused.
        bits = ((bits << 6) | static_cast<unsigned>(sextet)) & 0xFFFFu;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<unsigned char>((bits >> bitCount) & 0xFF));
        }
        lettersInGroup = (lettersInGroup + 1) % 4;
    }
    // One letter alone carries only six bits and cannot make a byte.
    if (lettersInGroup == 1)
        return std::nullopt;
    return bytes;
}

} // namespace platform
