/*
 * Builds an AIFF image in memory with all numbers big-endian. The body holds the form type, an
 * optional odd-sized NAME chunk, a COMM chunk carrying the AiffSound values and an SSND chunk with
 * no samples. The body is then wrapped in a FORM chunk whose size is the body's length.
 */
#include "testing/AiffFile.h"

#include <bit>

namespace testing_support {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A whole number of frames per second as an 80-bit extended number: the highest set bit becomes the
// explicit integer bit of the mantissa.
void putExtended(std::vector<std::uint8_t>& out, std::uint32_t rate) {
    // Example: rate 44100 has its highest set bit at 15, so the exponent is 16398 and the mantissa
    // is 44100 shifted left by 48.
    const int top = 31 - std::countl_zero(rate);
    put16(out, static_cast<std::uint16_t>(16383 + top));
    const std::uint64_t mantissa = std::uint64_t{rate} << (63 - top);
    put32(out, static_cast<std::uint32_t>(mantissa >> 32));
    put32(out, static_cast<std::uint32_t>(mantissa));
}

} // namespace

std::vector<std::uint8_t> makeAiff(const AiffSound& sound) {
    std::vector<std::uint8_t> body;
    putTag(body, sound.formType);
    if (sound.chunkBeforeCommon) {
        putTag(body, "NAME");
        put32(body, 3);
        // The fourth byte written is the literal's terminating zero.
        putTag(body, "Hi!"); // three bytes and the pad byte
    }
    putTag(body, "COMM");
    put32(body, 18);
    put16(body, sound.channels);
    put32(body, sound.frames);
    put16(body, sound.sampleSize);
    putExtended(body, sound.rate);
    putTag(body, "SSND");
    put32(body, 8);
    put32(body, 0);
    put32(body, 0);
    std::vector<std::uint8_t> file;
    putTag(file, "FORM");
    // The FORM size counts the body only, not the tag and size field before it.
    put32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

} // namespace testing_support
