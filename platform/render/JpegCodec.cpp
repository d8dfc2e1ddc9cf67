/*
 * Decodes and encodes JPEG with libjpeg, working from and into memory. Each direction runs inside
 * a helper whose error handling longjmps back on fatal errors instead of exiting, so bad data
 * becomes a plain failure. The public functions own the buffers, check the signature or size, and
 * map quality from 0–1 onto libjpeg's 1–100. Pixels are 0xAARRGGBB words: decoding makes them
 * opaque, and encoding drops the alpha byte.
 */
#include "platform/render/JpegCodec.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace platform {

namespace {

// Largest width or height accepted in either direction; this bounds the buffer a header can ask
// for.
constexpr JDIMENSION kMaxSide = 16384;

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the
// call that started the work. Only plain data lives between that call and the jump.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// The cast from info->err back to JpegErrors holds because manager is the struct's first member.
[[noreturn]] void jumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings and trace messages are silenced; only error_exit stops the work.
void stayQuiet(j_common_ptr, int) {}
void stayQuiet(j_common_ptr) {}

void installErrors(JpegErrors& errors) {
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOut;
    errors.manager.emit_message = stayQuiet;
    errors.manager.output_message = stayQuiet;
}

// Runs the decoder into `out`; false on any error. Kept apart so that nothing with a destructor
// lives in the frame the error jump returns to.
bool runDecoder(const std::uint8_t* data, unsigned long size, PixelBuffer* out, std::vector<JSAMPLE>* row) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    installErrors(errors);
    info.err = &errors.manager;
    // setjmp returns nonzero when jumpOut fires from any later libjpeg call. The struct is then
    // destroyed and the decode reported as failed.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    // A readable header whose side is zero or over 16384 is refused before any pixels are
    // allocated.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0 ||
        info.image_width > kMaxSide || info.image_height > kMaxSide) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Requesting RGB output makes libjpeg convert the source colours; any image that still does
    // not come out with three components is refused below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    *out = PixelBuffer(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    // One reusable scanline of packed RGB bytes, three per pixel.
    row->resize(static_cast<std::size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        const JDIMENSION y = info.output_scanline;
        JSAMPROW rows[1] = {row->data()};
        // If a scanline cannot be read, the loop stops and the rows below keep the contents the
        // PixelBuffer constructor gave them.
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            break;
        std::uint32_t* target = out->pixels.data() + static_cast<std::size_t>(y) * info.output_width;
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            const JSAMPLE* rgb = row->data() + static_cast<std::size_t>(x) * 3;
            // Example: RGB bytes (0x12, 0x34, 0x56) become the opaque word 0xFF123456.
            target[x] = 0xFF000000u | (std::uint32_t(rgb[0]) << 16) | (std::uint32_t(rgb[1]) << 8) | rgb[2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// jpeg_mem_dest allocates and grows *buffer itself; the caller frees it whether or not encoding
// succeeds.
bool runEncoder(const PixelBuffer& pixels, int quality, unsigned char** buffer, unsigned long* size,
                std::vector<JSAMPLE>* row) {
    jpeg_compress_struct info;
    JpegErrors errors;
    installErrors(errors);
    info.err = &errors.manager;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(pixels.width);
    info.image_height = static_cast<JDIMENSION>(pixels.height);
    // Only three components are written, so each pixel's alpha byte is dropped.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE forces baseline-compatible quantisation tables.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    row->resize(static_cast<std::size_t>(pixels.width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint32_t* source = pixels.pixels.data() + static_cast<std::size_t>(info.next_scanline) *
                                                                 static_cast<std::size_t>(pixels.width);
        for (int x = 0; x < pixels.width; ++x) {
            JSAMPLE* rgb = row->data() + static_cast<std::size_t>(x) * 3;
            // Takes red, green and blue from bits 16–23, 8–15 and 0–7 of each 0xAARRGGBB word.
            rgb[0] = static_cast<JSAMPLE>((source[x] >> 16) & 0xFF);
            rgb[1] = static_cast<JSAMPLE>((source[x] >> 8) & 0xFF);
            rgb[2] = static_cast<JSAMPLE>(source[x] & 0xFF);
        }
        JSAMPROW rows[1] = {row->data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::optional<PixelBuffer> decodeJPEG(std::span<const std::uint8_t> data) {
    // Every JPEG starts with the marker FF D8; anything else is refused without calling libjpeg.
    if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return std::nullopt;
    PixelBuffer out;
    std::vector<JSAMPLE> row;
    if (!runDecoder(data.data(), static_cast<unsigned long>(data.size()), &out, &row))
        return std::nullopt;
    return out;
}

std::vector<std::uint8_t> encodeJPEG(const PixelBuffer& pixels, double quality) {
    std::vector<std::uint8_t> out;
    if (pixels.isEmpty() || pixels.width > int(kMaxSide) || pixels.height > int(kMaxSide))
        return out;
    // A NaN quality counts as best; any other value is clamped to 0..1 and scaled to a percentage,
    // so 0.856 gives 86 and 0 gives 0, which the next call raises to 1, libjpeg's lowest quality.
    const int q =
        static_cast<int>(std::lround(std::clamp(std::isnan(quality) ? 1.0 : quality, 0.0, 1.0) * 100));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<JSAMPLE> row;
    const bool done = runEncoder(pixels, std::max(q, 1), &buffer, &size, &row);
    if (done && buffer)
        out.assign(buffer, buffer + size);
    // Freed even on failure, because the memory destination may have allocated the buffer before
    // the error.
    std::free(buffer);
    return out;
}

} // namespace platform
