/*
 * Gives each picture an ARGB32 Cairo surface sized in pixels and a context scaled to points. The
 * drawing code can then work in points whatever the scale. The result is written as a PNG by Cairo
 * or as a JPEG by the platform codec, and either writer reports a failure on stderr.
 */
#include "tools/images/Canvas.h"

#include "platform/render/ImageFiles.h"
#include "platform/render/JpegCodec.h"
#include "platform/render/PixelSurface.h"

#include <cmath>
#include <cstdio>

namespace images {

Canvas::Canvas(double widthPoints, double heightPoints, double scale)
    : width_(widthPoints), height_(heightPoints),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                          static_cast<int>(std::lround(widthPoints * scale)),
                                          static_cast<int>(std::lround(heightPoints * scale)))),
      context_(cairo_create(surface_.get())) {
    // This is set before any drawing, so every later coordinate is in points.
    cairo_scale(context_.get(), scale, scale);
}

bool Canvas::writePNG(const std::filesystem::path& path) const {
    // Pending drawing is flushed to the surface before its pixels are read for either format.
    cairo_surface_flush(surface_.get());
    if (cairo_surface_write_to_png(surface_.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "draw-images: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool Canvas::writeJPEG(const std::filesystem::path& path, double quality) const {
    cairo_surface_flush(surface_.get());
    const auto pixels = platform::pixelsFromSurface(surface_.get());
    if (!pixels || !platform::writeImageFile(platform::encodeJPEG(*pixels, quality), path)) {
        std::fprintf(stderr, "draw-images: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace images
