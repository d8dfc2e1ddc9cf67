/*
 * Reads an AIFF or AIFF-C file's format from its COMM chunk. parseAiffFormat walks the big-endian
 * chunks of the FORM container until it finds COMM, and decodeExtended80 turns that chunk's 80-bit
 * sample rate into a double. readAiffFormat loads the whole file and hands it over.
 */
#include "platform/media/AiffFormat.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {

namespace {

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::int16_t bigEndian16(const std::uint8_t* p) {
    return static_cast<std::int16_t>((p[0] << 8) | p[1]);
}

bool hasTag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

constexpr std::size_t kCommonChunkSize = 18; // channels 2, frames 4, sample size 2, rate 10

} // namespace

Duration AiffFormat::length() const {
    // Written as a negated comparison so that a NaN rate, like a zero or negative one, gives zero
    // length.
    if (!(sampleRate > 0))
        return Duration::zero();
    return seconds(static_cast<double>(frames) / sampleRate);
}

double decodeExtended80(std::span<const std::uint8_t, 10> bytes) {
    const bool negative = (bytes[0] & 0x80) != 0;
    // The layout is a sign bit, a 15-bit exponent biased by 16383, then a 64-bit mantissa whose
    // top bit is the integer part. For example, 44100 is stored as exponent 0x400E (16398) and
    // mantissa 0xAC44 << 48, and 0xAC44 * 2^48 * 2^(16398 - 16383 - 63) = 44100.
    const int exponent = ((bytes[0] & 0x7F) << 8) | bytes[1];
    std::uint64_t mantissa = 0;
    for (std::size_t i = 2; i < 10; ++i)
        mantissa = (mantissa << 8) | bytes[i];
    double value = 0;
    if (exponent == 0x7FFF)
        value = mantissa == 0 || mantissa == (std::uint64_t{1} << 63) ? HUGE_VAL : NAN;
    else if (mantissa != 0)
        value = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    return negative ? -value : value;
}

std::optional<AiffFormat> parseAiffFormat(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !hasTag(bytes.data(), "FORM"))
        return std::nullopt;
    if (!hasTag(bytes.data() + 8, "AIFF") && !hasTag(bytes.data() + 8, "AIFC"))
        return std::nullopt;
    // Trust the container's size only as far as the bytes reach.
    const std::size_t end =
        std::min<std::size_t>(bytes.size(), std::size_t{8} + bigEndian32(bytes.data() + 4));
    std::size_t at = 12;
    while (at + 8 <= end) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = bigEndian32(chunk + 4);
        if (hasTag(chunk, "COMM")) {
            // The common chunk must hold at least 18 bytes and fit inside the container; otherwise
            // the file is refused rather than read past its end.
            if (size < kCommonChunkSize || at + 8 + kCommonChunkSize > end)
                return std::nullopt;
            const std::uint8_t* body = chunk + 8;
            AiffFormat format;
            format.channels = bigEndian16(body);
            format.frames = bigEndian32(body + 2);
            format.sampleSize = bigEndian16(body + 6);
            format.sampleRate = decodeExtended80(std::span<const std::uint8_t, 10>(body + 8, 10));
            return format;
        }
        // Chunks are padded to an even length.
        const std::size_t next = at + 8 + size + (size & 1);
        // If the chunk size would wrap the offset around, next ends up no larger than at, and the
        // walk stops instead of looping.
        if (next <= at)
            return std::nullopt;
        at = next;
    }
    return std::nullopt;
}

std::optional<AiffFormat> readAiffFormat(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return parseAiffFormat(bytes);
}

} // namespace platform
