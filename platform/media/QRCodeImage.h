#pragma once

#include "platform/media/PixelBuffer.h"

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class Image;

// The modules of a QR code on a quiet zone, one opaque pixel a module (black on white).
inline constexpr int kQRCodeQuietZoneModules = 4;

// The QR code of a text: its ISO Latin-1 bytes in byte mode, error correction level M, the smallest
// version that holds them. Nothing when the text has a character outside Latin-1 (or is not
// well-formed UTF-8), or is too long for any version.
std::optional<PixelBuffer> qrCodePixels(std::string_view utf8Text);

// The pixels scaled up by a whole factor, each pixel becoming a square block (no smoothing, so
// modules keep hard edges). A factor below 1 gives the pixels unchanged; one that would make a side
// longer than 16384 pixels gives an empty buffer.
PixelBuffer scaledByWholeFactor(const PixelBuffer& pixels, int factor);

// The QR code of a text as an image, each module `factor` pixels square (scale 1: a pixel a point);
// null when qrCodePixels gives nothing or the factor is too large.
std::shared_ptr<Image> qrCodeImage(std::string_view utf8Text, int factor);

} // namespace platform
