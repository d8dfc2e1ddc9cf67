/*
 * Converts between images, encoded bytes and files. An image with pixels in memory uses them
 * directly, while an image of a file has its file read again on every call through readImageFile.
 * The PNG and JPEG codecs turn those pixels into bytes, which writeImageFile stores.
 */
#include "platform/render/ImageFiles.h"

#include "platform/media/Image.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/JpegCodec.h"
#include "platform/render/PngCodec.h"

#include <fstream>

namespace platform {

// Reads the file directly on each call rather than through ImageLoader's shared cache.
std::shared_ptr<const PixelBuffer> pixelsOfImage(const Image& image) {
    if (image.pixels())
        return image.pixels();
    if (image.path().empty())
        return nullptr;
    auto pixels = readImageFile(image.path());
    if (!pixels)
        return nullptr;
    return std::make_shared<const PixelBuffer>(std::move(*pixels));
}

std::shared_ptr<Image> imageWithData(std::span<const std::uint8_t> data, double scale) {
    // PNG is tried first; each decoder checks its own leading signature bytes, so JPEG data fails
    // the PNG check at once.
    auto pixels = decodePNG(data);
    if (!pixels)
        pixels = decodeJPEG(data);
    // A decoded but empty buffer is treated as a failure too.
    if (!pixels || pixels->isEmpty())
        return nullptr;
    return std::make_shared<Image>("data", std::make_shared<const PixelBuffer>(std::move(*pixels)), scale);
}

std::vector<std::uint8_t> imagePNGRepresentation(const Image& image) {
    const auto pixels = pixelsOfImage(image);
    return pixels ? encodePNG(*pixels) : std::vector<std::uint8_t>();
}

std::vector<std::uint8_t> imageJPEGRepresentation(const Image& image, double quality) {
    const auto pixels = pixelsOfImage(image);
    return pixels ? encodeJPEG(*pixels, quality) : std::vector<std::uint8_t>();
}

bool writeImageFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    if (bytes.empty())
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Closing flushes the stream, so checking its state afterwards also catches errors that only
    // surface when the buffered bytes are written.
    return static_cast<bool>(out);
}

} // namespace platform
