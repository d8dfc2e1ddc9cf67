#pragma once

// Reads QR codes back in tests (the reader is linked by the test programs that include this header, see
// tests/CMakeLists.txt).

#include "platform/media/PixelBuffer.h"

#include <zbar.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// What a reader makes of the pixels: the raw bytes of the one QR code found, or nothing.
inline std::optional<std::string> readQRCode(const platform::PixelBuffer& pixels) {
    std::vector<unsigned char> grey(pixels.pixels.size());
    for (std::size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<unsigned char>(pixels.pixels[i] & 0xFFu);
    zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    // The bytes as encoded, not converted by a guessed character set.
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    zbar::zbar_image_t* image = zbar::zbar_image_create();
    zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image, static_cast<unsigned>(pixels.width),
                              static_cast<unsigned>(pixels.height));
    zbar::zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
    std::optional<std::string> text;
    if (zbar::zbar_scan_image(scanner, image) == 1) {
        const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image);
        text = std::string(zbar::zbar_symbol_get_data(symbol), zbar::zbar_symbol_get_data_length(symbol));
    }
    zbar::zbar_image_destroy(image);
    zbar::zbar_image_scanner_destroy(scanner);
    return text;
}

} // namespace testing_support
