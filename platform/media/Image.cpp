/*
 * Finds image resources by name and reads the pixel size of PNG and JPEG files from their headers
 * without decoding them. `named` splits a name into an optional folder, a base and an extension,
 * and finds the file through the main bundle or a bundle at that folder. It then sets the point
 * size to the header's pixel size divided by the scale the name implies. Images made in memory
 * take their size from their pixels instead.
 */
#include "platform/media/Image.h"

#include "platform/foundation/Bundle.h"
#include "platform/media/PixelBuffer.h"

#include <array>
#include <fstream>
#include <vector>

namespace platform {

namespace {

std::optional<Size> pngSize(const std::vector<unsigned char>& head) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The PNG signature is followed by the IHDR chunk, whose big-endian width and height sit at
    // bytes 16 and 20; fewer than 24 bytes read means no size.
    if (head.size() < 24 || !std::equal(signature, signature + 8, head.begin()))
        return std::nullopt;
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) |
               (std::uint32_t(head[at + 2]) << 8) | std::uint32_t(head[at + 3]);
    };
    return Size{double(be32(16)), double(be32(20))};
}

std::optional<Size> jpegSize(std::ifstream& in) {
    // The first 24-byte read may have set eof or fail on a short file, so the state is cleared
    // before rewinding.
    in.clear();
    in.seekg(0);
    unsigned char soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xFF || soi[1] != 0xD8)
        return std::nullopt;
    // Each segment is 0xFF, its kind and a big-endian length that counts its own two length bytes;
    // the guard gives up after 1000 segments.
    for (int guard = 0; guard < 1000; ++guard) {
        unsigned char marker[4];
        if (!in.read(reinterpret_cast<char*>(marker), 4) || marker[0] != 0xFF)
            return std::nullopt;
        const int length = (marker[2] << 8) | marker[3];
        if (length < 2)
            return std::nullopt;
        // Kinds 0xC0 to 0xCF are start-of-frame headers except 0xC4, 0xC8 and 0xCC.
        const bool startOfFrame = marker[1] >= 0xC0 && marker[1] <= 0xCF && marker[1] != 0xC4 &&
                                  marker[1] != 0xC8 && marker[1] != 0xCC;
        if (startOfFrame) {
            unsigned char frame[5];
            if (!in.read(reinterpret_cast<char*>(frame), 5))
                return std::nullopt;
            // The frame header is precision, then height, then width, so the width comes from
            // bytes 3 and 4.
            return Size{double((frame[3] << 8) | frame[4]), double((frame[1] << 8) | frame[2])};
        }
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

} // namespace

std::optional<Size> readImageFileSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    // Only the bytes actually read are kept, so pngSize sees a short file as too short.
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (auto size = pngSize(head))
        return size;
    return jpegSize(in);
}

Image::Image(std::string name, std::filesystem::path path, Size size, double scale)
    : name_(std::move(name)), path_(std::move(path)), size_(size), scale_(scale) {}

Image::Image(std::string name, std::shared_ptr<const PixelBuffer> pixels, double scale)
    : name_(std::move(name)), scale_(scale > 0 ? scale : 1.0), pixels_(std::move(pixels)) {
    if (pixels_)
        size_ = Size{pixels_->width / scale_, pixels_->height / scale_};
}

std::shared_ptr<Image> Image::named(std::string_view name) {
    // A resource folder may lead the name ("VXCountryPicker.bundle/IR.png"); its parts must be plain.
    std::string_view folder;
    std::string_view file = name;
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
        folder = name.substr(0, slash);
        file = name.substr(slash + 1);
        // Only one folder level is allowed: an empty folder, a further slash or ".." gives null.
        if (folder.find('/') != std::string_view::npos || folder.find("..") != std::string_view::npos ||
            folder.empty())
            return nullptr;
    }
    const auto dot = file.rfind('.');
    const std::string_view base = dot == std::string_view::npos ? file : file.substr(0, dot);
    const std::string_view type =
        dot == std::string_view::npos ? std::string_view("png") : file.substr(dot + 1);
    std::optional<std::filesystem::path> path;
    if (folder.empty()) {
        path = Bundle::main().pathForResource(base, type);
    } else {
        Bundle inFolder(Bundle::main().resourcePath() / std::string(folder));
        path = inFolder.pathForResource(base, type);
    }
    if (!path)
        return nullptr;
    const auto pixels = readImageFileSize(*path).value_or(Size{});
    const double scale = base.size() > 3 && base.substr(base.size() - 3) == "@2x" ? 2.0 : 1.0;
    return std::make_shared<Image>(std::string(name), *path,
                                   Size{pixels.width / scale, pixels.height / scale}, scale);
}

std::shared_ptr<Image> Image::resizableImageWithCapInsets(EdgeInsets insets) const {
    // The copy's shared pointers refer to the same pixel buffers.
    auto copy = std::make_shared<Image>(*this);
    copy->capInsets_ = insets;
    return copy;
}

} // namespace platform
