/*
 * Reads PNG or JPEG files into pixel buffers and turns images into Cairo surfaces that read those
 * pixels in place. Pixels read from a file are cached by path string as weak references. Images of
 * the same file therefore share one buffer while any image holds it through keepFilePixels, and
 * the buffer is freed when the last holder lets go.
 */
#include "platform/render/ImageLoader.h"

#include "platform/media/Image.h"
#include "platform/render/JpegCodec.h"
#include "platform/render/PixelSurface.h"
#include "platform/render/PngCodec.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

// An empty file or one over 64 MiB is refused before any bytes are read.
constexpr std::uintmax_t kMaxFileSize = 64u * 1024u * 1024u;

} // namespace

std::optional<PixelBuffer> readImageFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > kMaxFileSize)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    if (auto png = decodePNG(bytes))
        return png;
    return decodeJPEG(bytes);
}

ImageLoader& ImageLoader::shared() {
    static ImageLoader loader;
    return loader;
}

CairoSurface ImageLoader::surfaceFor(const Image& image) {
    if (image.pixels())
        return surfaceSharingPixels(image.pixels());
    // The surface reads the decoded pixels in place: a second copy would double a large picture.
    auto pixels = filePixels(image);
    return pixels ? surfaceSharingPixels(std::move(pixels)) : nullptr;
}

std::shared_ptr<const PixelBuffer> ImageLoader::filePixels(const Image& image) {
    // An image that already keeps its pixels returns them. An image with no path returns whatever
    // it keeps, which is null.
    if (image.filePixels() || image.path().empty())
        return image.filePixels();
    const std::string key = image.path().string();
    // operator[] inserts an empty weak entry for a new path; lock gives null both for that entry
    // and for an expired buffer.
    auto pixels = byPath_[key].lock();
    if (!pixels) {
        // A file that cannot be read is tried again next time: it may appear later.
        auto read = readImageFile(image.path());
        if (!read)
            return nullptr;
        pixels = std::make_shared<const PixelBuffer>(std::move(*read));
        // Expired entries, including empty ones left by failed reads, are swept only when a file
        // is read anew.
        std::erase_if(byPath_, [](const auto& entry) { return entry.second.expired(); });
        byPath_[key] = pixels;
    }
    // The strong reference stored on the image is what keeps the shared buffer alive; the map
    // itself only holds it weakly.
    image.keepFilePixels(pixels);
    return pixels;
}

} // namespace platform
