/*
 * Draws QR codes as pixels and images. qrCodePixels turns UTF-8 text into Latin-1 bytes, has
 * libqrencode encode them, and paints one pixel a module inside a white quiet zone.
 * scaledByWholeFactor enlarges that in square blocks, and qrCodeImage joins both steps into an
 * Image named "qrcode".
 */
#include "platform/media/QRCodeImage.h"

#include "platform/foundation/UnicodeText.h"
#include "platform/media/Image.h"

#include <qrencode.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

namespace {

constexpr std::uint32_t kDarkModule = 0xFF000000u;
constexpr std::uint32_t kLightModule = 0xFFFFFFFFu;
// Bounds the side of a scaled buffer, which also keeps width × factor within an int.
constexpr int kLargestScaledSide = 16384;

std::optional<std::string> latin1BytesOf(std::string_view utf8Text) {
    auto codePoints = codePointsOfUtf8(utf8Text);
    if (!codePoints)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(codePoints->size());
    // Each code point up to 0xFF becomes the byte of the same value, e.g. U+00E9 (UTF-8 C3 A9)
    // becomes 0xE9; a higher code point or malformed UTF-8 gives nothing.
    for (char32_t c : *codePoints) {
        if (c > 0xFF)
            return std::nullopt;
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    }
    return bytes;
}

struct QRcodeDeleter {
    // Returns the library's code to QRcode_free when the unique_ptr lets it go.
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

std::optional<PixelBuffer> qrCodePixels(std::string_view utf8Text) {
    auto bytes = latin1BytesOf(utf8Text);
    if (!bytes)
        return std::nullopt;
    // Version 0 asks for the smallest version that holds the data; byte mode throughout, as
    // the bytes are Latin-1 and a reader must give them back unchanged.
    std::unique_ptr<QRcode, QRcodeDeleter> code(
        QRcode_encodeData(static_cast<int>(bytes->size()),
                          reinterpret_cast<const unsigned char*>(bytes->data()), 0, QR_ECLEVEL_M));
    if (!code || code->width <= 0)
        return std::nullopt;

    const int modules = code->width;
    // The quiet zone lies on both sides, so a version 1 code of 21 modules makes a 29-pixel
    // square.
    const int side = modules + 2 * kQRCodeQuietZoneModules;
    PixelBuffer pixels(side, side);
    // Starting all light paints the quiet zone and every light module; only dark modules are
    // written below.
    for (auto& p : pixels.pixels)
        p = kLightModule;
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of each module says dark (1) or light (0).
            const unsigned char module =
                code->data[static_cast<std::size_t>(y) * static_cast<std::size_t>(modules) +
                           static_cast<std::size_t>(x)];
            if (module & 1u) {
                const auto at =
                    static_cast<std::size_t>(y + kQRCodeQuietZoneModules) * static_cast<std::size_t>(side) +
                    static_cast<std::size_t>(x + kQRCodeQuietZoneModules);
                pixels.pixels[at] = kDarkModule;
            }
        }
    }
    return pixels;
}

PixelBuffer scaledByWholeFactor(const PixelBuffer& pixels, int factor) {
    if (factor <= 1 || pixels.isEmpty())
        return pixels;
    // The integer division caps the factor by the longer side: a 29-pixel buffer allows up to 564
    // (16356 pixels), and 565 gives an empty buffer.
    if (factor > kLargestScaledSide / std::max(pixels.width, pixels.height))
        return {};
    PixelBuffer scaled(pixels.width * factor, pixels.height * factor);
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            scaled.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(scaled.width) +
                          static_cast<std::size_t>(x)] = pixels.at(x / factor, y / factor);
        }
    }
    return scaled;
}

std::shared_ptr<Image> qrCodeImage(std::string_view utf8Text, int factor) {
    auto pixels = qrCodePixels(utf8Text);
    if (!pixels)
        return nullptr;
    auto scaled = scaledByWholeFactor(*pixels, factor);
    if (scaled.isEmpty())
        return nullptr;
    return std::make_shared<Image>("qrcode", std::make_shared<const PixelBuffer>(std::move(scaled)));
}

} // namespace platform
