/*
 * Moves pixels between PixelBuffer and Cairo ARGB32 image surfaces. A PixelBuffer packs each row
 * as width words with no padding, while a surface's rows are stride bytes apart. Copying goes row
 * by row in both directions. Borrowing points a surface straight at the buffer's memory with a
 * stride of width × 4. Sharing also attaches a heap shared_ptr to the surface as user data, so the
 * buffer lives until Cairo destroys the surface.
 */
#include "platform/render/PixelSurface.h"

#include <cstring>

namespace platform {

namespace {

constexpr int kPixelSurfaceMaxSide = 16384;

// A buffer fits only if it is non-empty, at most 16384 on each side, and its vector holds exactly
// width × height words; the row copies and borrowed surfaces depend on that size.
bool fitsSurface(const PixelBuffer& pixels) {
    return !pixels.isEmpty() && pixels.width <= kPixelSurfaceMaxSide &&
           pixels.height <= kPixelSurfaceMaxSide &&
           pixels.pixels.size() ==
               static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
}

// Only its address matters: it tags the user-data slot that holds the shared pixels.
const cairo_user_data_key_t kSharedPixelsKey{};

} // namespace

std::optional<PixelBuffer> pixelsFromSurface(cairo_surface_t* surface) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // A readable surface with no area gives an empty buffer, which is distinct from returning
    // nothing.
    if (width <= 0 || height <= 0)
        return PixelBuffer();
    CairoSurface argb;
    cairo_surface_t* source = surface;
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        // Other formats (RGB, grey, alpha only) are painted into an ARGB surface first.
        argb.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        CairoContext cr(cairo_create(argb.get()));
        cairo_set_source_surface(cr.get(), surface, 0, 0);
        // SOURCE replaces rather than blends, so the new surface receives exactly the converted
        // pixels.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr.get());
        source = argb.get();
    }
    // Flushing makes any pending Cairo drawing land in memory before the bytes are read.
    cairo_surface_flush(source);
    PixelBuffer out(width, height);
    const unsigned char* data = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(source);
    if (!data)
        return std::nullopt;
    // Rows are copied one at a time because a surface's stride need not equal width × 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                    data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                    static_cast<std::size_t>(width) * 4);
    return out;
}

CairoSurface surfaceCopyingPixels(const PixelBuffer& pixels) {
    if (!fitsSurface(pixels))
        return nullptr;
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                    pixels.pixels.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width),
                    static_cast<std::size_t>(pixels.width) * 4);
    // mark_dirty tells Cairo its memory was written directly, so it does not rely on any earlier
    // state of those pixels.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

CairoSurface surfaceBorrowingPixels(const PixelBuffer& pixels) {
    if (!fitsSurface(pixels))
        return nullptr;
    // Cairo's image surfaces take writable memory; a surface used only as a source never writes.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.pixels.data()));
    CairoSurface surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, pixels.width,
                                                             pixels.height, pixels.width * 4));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return surface;
}

CairoSurface surfaceSharingPixels(std::shared_ptr<const PixelBuffer> pixels) {
    if (!pixels)
        return nullptr;
    CairoSurface surface = surfaceBorrowingPixels(*pixels);
    if (!surface)
        return nullptr;
    // The surface owns this heap copy of the shared_ptr; the destroy callback deletes it when
    // Cairo frees the surface, which releases the buffer.
    auto* keeper = new std::shared_ptr<const PixelBuffer>(std::move(pixels));
    if (cairo_surface_set_user_data(surface.get(), &kSharedPixelsKey, keeper, [](void* p) {
            delete static_cast<std::shared_ptr<const PixelBuffer>*>(p);
        }) != CAIRO_STATUS_SUCCESS) {
        // The destroy callback was not registered, so the heap copy is freed here.
        delete keeper;
        return nullptr;
    }
    return surface;
}

} // namespace platform
