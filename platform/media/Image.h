#pragma once

#include "platform/view/Geometry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PixelBuffer;

// An image from the application's resources, known by its name, or made in memory (snapshots,
// effects). Its size is in points; pixels are read when something draws it.
class Image {
public:
    // The image of that resource name ("accountservice_fa.png"; no extension means PNG), or null
    // when there is no such file. Names may lead into a resource folder ("VXCountryPicker.bundle/IR.png").
    static std::shared_ptr<Image> named(std::string_view name);

    Image(std::string name, std::filesystem::path path, Size size, double scale = 1.0);
    // An image made in memory (drawing, snapshots, effects) from its pixels, `scale` pixels a point;
    // its path is empty.
    Image(std::string name, std::shared_ptr<const PixelBuffer> pixels, double scale = 1.0);

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    Size size() const { return size_; }
    double scale() const { return scale_; }
    const EdgeInsets& capInsets() const { return capInsets_; }
    // The pixels of an image made in memory; null for an image read from its file when drawn.
    const std::shared_ptr<const PixelBuffer>& pixels() const { return pixels_; }

    // A copy that stretches only its middle, keeping the cap insets at their size.
    std::shared_ptr<Image> resizableImageWithCapInsets(EdgeInsets insets) const;

    // The pixels of its file, once the renderer has read them; they live as long as the image (and
    // its copies) do, so they go with the screens that show it. For the renderer, on its thread.
    const std::shared_ptr<const PixelBuffer>& filePixels() const { return filePixels_; }
    void keepFilePixels(std::shared_ptr<const PixelBuffer> pixels) const { filePixels_ = std::move(pixels); }

private:
    std::string name_;
    std::filesystem::path path_;
    Size size_;
    double scale_ = 1.0;
    EdgeInsets capInsets_;
    std::shared_ptr<const PixelBuffer> pixels_;
    mutable std::shared_ptr<const PixelBuffer> filePixels_;
};

// The pixel size of a PNG or JPEG file from its header; nothing when unreadable.
std::optional<Size> readImageFileSize(const std::filesystem::path& path);

} // namespace platform
