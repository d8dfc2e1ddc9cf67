#pragma once

// Reads QR codes back in tests, with the camera's code reader.

#include "platform/media/CodeReader.h"
#include "platform/media/PixelBuffer.h"

#include <optional>
#include <string>

namespace testing_support {

// What a reader makes of the pixels: the raw bytes of the one QR code found, or nothing (no code,
// or more than one code).
inline std::optional<std::string> readQRCode(const platform::PixelBuffer& pixels) {
    // The bytes as encoded, not converted by a guessed character set.
    platform::CodeReader reader(platform::QRCodeText::BytesAsEncoded);
    const auto objects = reader.read(platform::greyFrameOf(pixels));
    if (objects.size() != 1 || objects.front().type != platform::MetadataObjectType::QR)
        return std::nullopt;
    return objects.front().stringValue.value_or(std::string());
}

} // namespace testing_support
