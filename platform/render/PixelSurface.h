#pragma once

#include "platform/media/PixelBuffer.h"
#include "platform/render/CairoHandles.h"

#include <memory>
#include <optional>

namespace platform {

// Moving pixels between pixel buffers and Cairo image surfaces.

// A copy of a surface's pixels, converted to premultiplied ARGB; nothing when the surface is not
// a readable image surface.
std::optional<PixelBuffer> pixelsFromSurface(cairo_surface_t* surface);

// A new ARGB surface holding a copy of the pixels; null when the buffer is empty or too large.
CairoSurface surfaceCopyingPixels(const PixelBuffer& pixels);

// A surface that reads the pixels in place, valid only while they are: for drawing or encoding from
// only, never into. Null when the buffer is empty or too large.
CairoSurface surfaceBorrowingPixels(const PixelBuffer& pixels);

// A surface that reads the shared pixels in place (kept alive by the surface); for drawing from
// only, never into.
CairoSurface surfaceSharingPixels(std::shared_ptr<const PixelBuffer> pixels);

} // namespace platform
