#pragma once

#include "platform/media/PixelBuffer.h"
#include "platform/render/CairoHandles.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Image;

// The pixels of a PNG or JPEG file (recognised by its first bytes, not its name); nothing when the
// file cannot be read or decoded.
std::optional<PixelBuffer> readImageFile(const std::filesystem::path& path);

// Turns images into surfaces to draw from: images made in memory use their pixels in place; an image
// of a file keeps the pixels read for it, which other images of the same file share while any of
// them lives. Nothing outlives the images: a screen gone takes its pictures with it. Main thread
// only (the renderer's).
class ImageLoader {
public:
    static ImageLoader& shared();

    // A surface of the image's pixels (a new reference), or null when it cannot be read: such an
    // image draws nothing.
    CairoSurface surfaceFor(const Image& image);

private:
    std::shared_ptr<const PixelBuffer> filePixels(const Image& image);

    std::map<std::string, std::weak_ptr<const PixelBuffer>> byPath_;
};

} // namespace platform
