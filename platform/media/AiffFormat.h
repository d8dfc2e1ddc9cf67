#pragma once

#include "platform/runloop/Clock.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace platform {

// The sound description an AIFF (or AIFF-C) file carries in its "COMM" chunk.
struct AiffFormat {
    int channels = 0;
    std::uint32_t frames = 0;
    int sampleSize = 0;    // bits per sample
    double sampleRate = 0; // frames per second

    // frames / sampleRate; zero when the rate is not positive.
    Duration length() const;
};

// Reads the format from the file's bytes: a "FORM" container of type "AIFF" or "AIFC" with a
// "COMM" chunk anywhere among its chunks. Nothing when the bytes are not such a file or are cut short.
std::optional<AiffFormat> parseAiffFormat(std::span<const std::uint8_t> bytes);
std::optional<AiffFormat> readAiffFormat(const std::filesystem::path& file);

// The 80-bit IEEE extended number AIFF stores its sample rate in (big-endian: sign and 15-bit
// exponent, then a 64-bit mantissa with an explicit integer bit).
double decodeExtended80(std::span<const std::uint8_t, 10> bytes);

} // namespace platform
