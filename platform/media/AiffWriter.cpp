/*
 * Builds an uncompressed 16-bit AIFF file in memory. Small big-endian helpers append 32-bit,
 * 16-bit and four-character fields. encodeExtended80 turns the whole-number rate into the COMM
 * chunk's 80-bit number. encodeAiff writes FORM, COMM and SSND in that order, then patches the
 * FORM length once the whole file is built.
 */
#include "platform/media/AiffWriter.h"

#include <bit>

namespace platform {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The most significant byte goes first, as AIFF is big-endian throughout.
void put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void put16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void putTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::uint8_t> encodeExtended80(std::uint32_t value) {
    Bytes out;
    // Zero has no set bit, so top would come out as -1; ten zero bytes are the extended encoding
    // of zero.
    if (value == 0) {
        out.assign(10, 0);
        return out;
    }
    // The highest set bit becomes the mantissa's explicit integer bit.
    const int top = 31 - std::countl_zero(value);
    // Example: 44100 lies between 32768 and 65536, so top is 15 and the biased exponent is 16383 +
    // 15 = 16398; shifting left by 48 moves bit 15 up to bit 63.
    put16(out, static_cast<std::uint16_t>(16383 + top));
    const std::uint64_t mantissa = std::uint64_t{value} << (63 - top);
    put32(out, static_cast<std::uint32_t>(mantissa >> 32));
    put32(out, static_cast<std::uint32_t>(mantissa));
    return out;
}

std::vector<std::uint8_t> encodeAiff(std::span<const std::int16_t> samples, int channels,
                                     std::uint32_t sampleRate) {
    // Frames round down, so a trailing partial frame is dropped: 5 samples in 2 channels give 2
    // frames and only 4 samples are written. A channel count that is not positive gives no frames.
    const std::uint32_t frames = channels > 0 ? static_cast<std::uint32_t>(samples.size() / channels) : 0;
    const std::uint32_t soundBytes = frames * static_cast<std::uint32_t>(channels) * 2;

    Bytes out;
    putTag(out, "FORM");
    put32(out, 0); // filled in below
    putTag(out, "AIFF");

    putTag(out, "COMM");
    // The COMM body is 18 bytes: 2 for channels, 4 for frames, 2 for sample size and 10 for the
    // rate.
    put32(out, 18);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, frames);
    put16(out, 16);
    for (const std::uint8_t byte : encodeExtended80(sampleRate))
        out.push_back(byte);

    // The sound data chunk: no offset, no block alignment, then the samples. Its length is even.
    putTag(out, "SSND");
    // The chunk length also counts the two 4-byte offset and block-size words written before the
    // samples.
    put32(out, 8 + soundBytes);
    put32(out, 0);
    put32(out, 0);
    for (std::size_t i = 0; i < std::size_t{frames} * static_cast<std::size_t>(channels); ++i)
        put16(out, static_cast<std::uint16_t>(samples[i]));

    // The FORM length leaves out its own 8-byte tag and length, so it can only be known here; it
    // overwrites the placeholder at bytes 4 to 7, big-endian.
    const std::uint32_t formSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<std::uint8_t>(formSize >> (24 - 8 * i));
    return out;
}

} // namespace platform
