#pragma once

#include "platform/render/CairoHandles.h"

#include <filesystem>

namespace images {

// A transparent drawing surface measured in points, `scale` pixels a point; what is drawn on it is
// written out as a PNG file or, laid on black, as a JPEG file.
class Canvas {
public:
    Canvas(double widthPoints, double heightPoints, double scale);

    // The context to draw with, its user space in points (origin top left). Owned by the canvas.
    cairo_t* context() const { return context_.get(); }
    double width() const { return width_; }
    double height() const { return height_; }

    // Writes the file, replacing it; false (after a message on stderr) when that fails.
    bool writePNG(const std::filesystem::path& path) const;
    bool writeJPEG(const std::filesystem::path& path, double quality) const;

private:
    double width_;
    double height_;
    platform::CairoSurface surface_;
    platform::CairoContext context_;
};

} // namespace images
