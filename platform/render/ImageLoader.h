#pragma once

#include "platform/media/PixelBuffer.h"
#include "platform/render/CairoHandles.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

class Image;

// The pixels of a PNG or JPEG file (recognised by its first bytes, not its name); nothing when the
// file cannot be read or decoded.
std::optional<PixelBuffer> readImageFile(const std::filesystem::path& path);

// Turns images into surfaces to draw from: images made in memory use their pixels in place; images
// of files are read once and kept by path. Main thread only (the renderer's).
class ImageLoader {
public:
    static ImageLoader& shared();

    // A surface of the image's pixels (a new reference), or null when it cannot be read: such an
    // image draws nothing.
    CairoSurface surfaceFor(const Image& image);
    // Forgets every surface read from a file (tests that rewrite files, memory pressure).
    void clearCache() { byPath_.clear(); }

private:
    std::map<std::string, CairoSurface> byPath_;
};

} // namespace platform
