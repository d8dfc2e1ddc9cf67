/*
 * Decodes and encodes PNG through Cairo's stream functions. Reading uses a cursor over the input
 * bytes, and writing appends to a growing vector. Decoding produces a Cairo surface that
 * pixelsFromSurface converts into a buffer. Encoding borrows the buffer's memory as a surface
 * rather than copying it.
 */
#include "platform/render/PngCodec.h"

#include "platform/render/CairoHandles.h"
#include "platform/render/PixelSurface.h"

#include <cstring>

namespace platform {

namespace {

struct ReadCursor {
    std::span<const std::uint8_t> data;
    std::size_t at = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* out, unsigned int length) {
    auto* cursor = static_cast<ReadCursor*>(closure);
    // A request for more than remains fails the read instead of copying past the end; at never
    // exceeds the size, so the subtraction cannot wrap.
    if (length > cursor->data.size() - cursor->at)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, cursor->data.data() + cursor->at, length);
    cursor->at += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    // Appends each chunk Cairo hands over; the vector ends up holding the whole file.
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<PixelBuffer> decodePNG(std::span<const std::uint8_t> data) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The eight-byte PNG signature is checked before Cairo sees the data.
    if (data.size() < 8 || std::memcmp(data.data(), signature, 8) != 0)
        return std::nullopt;
    ReadCursor cursor{data};
    CairoSurface surface(cairo_image_surface_create_from_png_stream(readChunk, &cursor));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return pixelsFromSurface(surface.get());
}

std::vector<std::uint8_t> encodePNG(const PixelBuffer& pixels) {
    std::vector<std::uint8_t> out;
    if (pixels.isEmpty())
        return out;
    // Read in place: a picture of the whole screen needs no second copy to be encoded.
    CairoSurface surface = surfaceBorrowingPixels(pixels);
    if (!surface ||
        cairo_surface_write_to_png_stream(surface.get(), writeChunk, &out) != CAIRO_STATUS_SUCCESS)
        out.clear();
    return out;
}

} // namespace platform
