#pragma once

#include "platform/media/PixelBuffer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class Image;

// The pixels of any image: those of an image made in memory, or its file read. Null when the file
// cannot be read.
std::shared_ptr<const PixelBuffer> pixelsOfImage(const Image& image);

// An image from the bytes of a PNG or JPEG file, `scale` pixels a point; null when they are neither.
std::shared_ptr<Image> imageWithData(std::span<const std::uint8_t> data, double scale = 1.0);

// The image as a PNG file (alpha kept) or a JPEG file at `quality` from 0 to 1 (alpha dropped, over
// black); empty when the image cannot be read.
std::vector<std::uint8_t> imagePNGRepresentation(const Image& image);
std::vector<std::uint8_t> imageJPEGRepresentation(const Image& image, double quality);

// Writes the bytes to `path` (replacing it); false when that fails or there is nothing to write.
bool writeImageFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path);

} // namespace platform
