#pragma once

#include "platform/media/PixelBuffer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// JPEG pictures to and from pixel buffers (through libjpeg). Bad or truncated data yields nothing,
// never a crash.
std::optional<PixelBuffer> decodeJPEG(std::span<const std::uint8_t> data);
// The JPEG file of the pixels at `quality` from 0 (smallest) to 1 (best). JPEG has no alpha: the
// pixels are laid on black, as their premultiplied colours stand. Empty when the buffer is empty.
std::vector<std::uint8_t> encodeJPEG(const PixelBuffer& pixels, double quality);

} // namespace platform
