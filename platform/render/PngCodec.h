#pragma once

#include "platform/media/PixelBuffer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// PNG pictures to and from pixel buffers (through Cairo). Bad data yields nothing, never a crash.
std::optional<PixelBuffer> decodePNG(std::span<const std::uint8_t> data);
// The PNG file of the pixels (with their alpha); empty when the buffer is empty or encoding fails.
std::vector<std::uint8_t> encodePNG(const PixelBuffer& pixels);

} // namespace platform
