#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// An uncompressed AIFF file of 16-bit samples: a "FORM" container of type "AIFF" holding the "COMM"
// chunk (channels, frames, 16 bits, the rate as an 80-bit extended number) and the "SSND" chunk of
// big-endian samples, interleaved by channel. readAiffFormat reads back what it describes.
std::vector<std::uint8_t> encodeAiff(std::span<const std::int16_t> samples, int channels,
                                     std::uint32_t sampleRate);

// A whole number as the 80-bit IEEE extended number AIFF stores its rate in (the inverse of
// decodeExtended80 for whole numbers).
std::vector<std::uint8_t> encodeExtended80(std::uint32_t value);

} // namespace platform
