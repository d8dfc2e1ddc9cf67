/*
 * Makes blurred, saturation-adjusted and tinted copies of an image. stretchedForEffect checks the
 * image and the mask and resamples the image's pixels to the screen scale. effectOver then runs
 * the blur and saturation band by band through forEachEffectBand, lays each finished band over the
 * stretched pixels (weighted by the mask's alpha), tints every pixel, and wraps the buffer as a
 * new Image. Pixels are 32-bit words with channel 0 in the low byte, in the order blue, green,
 * red, alpha, premultiplied. The two general entry points differ only in when they let go of the
 * source; the presets just fix the arguments.
 */
#include "ui/UIImageImageEffects.h"

#include "platform/foundation/Log.h"
#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/services/DeviceProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::PixelBuffer;

// Blur radii and saturation changes within this of none count as none.
constexpr double kEpsilon = std::numeric_limits<float>::epsilon();

// Index 0 is the lowest byte, so blue, 1 green, 2 red, 3 alpha.
int channel(std::uint32_t pixel, int index) {
    return static_cast<int>((pixel >> (8 * index)) & 0xFFu);
}

// Each channel is clamped to 0..255 before it is shifted, so an overflowing or negative sum
// saturates instead of spilling into the next byte.
std::uint32_t packPixel(const int (&c)[4]) {
    std::uint32_t out = 0;
    for (int i = 0; i < 4; ++i)
        out |= static_cast<std::uint32_t>(std::clamp(c[i], 0, 255)) << (8 * i);
    return out;
}

// Row-major with no padding; computed in size_t so large buffers do not overflow int.
std::size_t indexOf(const PixelBuffer& b, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x);
}

// The source's pixels stretched (nearest pixel) onto a buffer of width x height, as drawing the
// image into a rectangle of its own size in points at another scale does.
PixelBuffer resampled(const PixelBuffer& source, int width, int height) {
    PixelBuffer out(width, height);
    if (source.isEmpty() || out.isEmpty())
        return out;
    for (int y = 0; y < out.height; ++y) {
        // Samples at each output row's centre. For example, 100 source rows onto 200: y=0 gives
        // 0.5*100/200=0.25, so row 0, and y=199 gives 99.75, so row 99; the min guards against
        // landing on height itself.
        const int sy = std::min(source.height - 1, static_cast<int>((y + 0.5) * source.height / out.height));
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::min(source.width - 1, static_cast<int>((x + 0.5) * source.width / out.width));
            out.pixels[indexOf(out, x, y)] = source.at(sx, sy);
        }
    }
    return out;
}

// Premultiplied source-over of `top` onto `bottom`, each channel of top scaled by `coverage` / 255.
std::uint32_t sourceOver(std::uint32_t top, std::uint32_t bottom, int coverage = 255) {
    int c[4];
    // Coverage scales top's alpha as well, and bottom keeps 255 minus that. For example, alpha 255
    // at coverage 128 gives (32640+127)/255=128, so bottom is weighted 127/255; at coverage 0,
    // bottom is unchanged.
    const int topAlpha = (channel(top, 3) * coverage + 127) / 255;
    for (int i = 0; i < 4; ++i) {
        const int t = (channel(top, i) * coverage + 127) / 255;
        // A top that is not validly premultiplied can push this above 255; packPixel clamps it.
        c[i] = t + (channel(bottom, i) * (255 - topAlpha) + 127) / 255;
    }
    return packPixel(c);
}

std::uint32_t premultipliedColor(const platform::Color& color) {
    const double a = std::clamp(color.alpha(), 0.0, 1.0);
    // Colours are multiplied by alpha before rounding, so the result is premultiplied. For
    // example, white at alpha 0.3 gives 0.3*255=76.5, rounded to 77, in every channel.
    const auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    const int c[4] = {byte(color.blue() * a), byte(color.green() * a), byte(color.red() * a), byte(a)};
    return packPixel(c);
}

void logSizeError(double w, double h, const std::string& name) {
    char line[256];
    // A name too long for the 256-byte buffer is cut off, not overflowed.
    std::snprintf(line, sizeof line,
                  "*** error: invalid size: (%.2f x %.2f). Both dimensions must be >= 1: %s", w, h,
                  name.c_str());
    platform::log(line);
}

// A pixel buffer must exist and have at least one pixel.
bool holdsPixels(const platform::Image& image) {
    return image.pixels() && !image.pixels()->isEmpty();
}

} // namespace

namespace image_effects {

int boxKernelSize(double radius, double scale) {
    const double inputRadius = radius * scale;
    auto box =
        static_cast<int>(std::floor(inputRadius * 3.0 * std::sqrt(2.0 * std::numbers::pi) / 4.0 + 0.5));
    if (box % 2 == 0)
        ++box;
    return box;
}

void boxConvolve(PixelBuffer& buffer, int box) {
    // A box of 1 is the identity, so nothing is done.
    if (box < 2 || buffer.isEmpty())
        return;
    // The four channels are summed together, two to a 64-bit word (blue and red, green and alpha,
    // 32 bits each): a box's sum of bytes stays below 2^32 for any box up to 4,000 pixels wide, and
    // the window adds its new value before it drops its old one, so no half borrows from the
    // other. The rows are summed only as the window reaches them, into a ring of box + 1 rows, and
    // every pass reads and writes memory in order.
    const int width = buffer.width;
    const int height = buffer.height;
    // Pixel x's window is x-half up to x-half+box-1. That is symmetric for an odd box; for an even
    // box it takes one more pixel on the left (box 4: -2..+1).
    const int half = box / 2;
    const auto widthSize = static_cast<std::size_t>(width);
    const auto evenChannels = [](std::uint32_t p) {
        return static_cast<std::uint64_t>(p & 0xFFu) | (static_cast<std::uint64_t>(p & 0xFF0000u) << 16);
    };
    const auto oddChannels = [](std::uint32_t p) {
        return static_cast<std::uint64_t>((p >> 8) & 0xFFu) |
               (static_cast<std::uint64_t>(p & 0xFF000000u) << 8);
    };
    // Each ring row holds a row's sums: the even channels' words, then the odd channels'.
    const int ringRows = box + 1;
    std::vector<std::uint64_t> ring(static_cast<std::size_t>(ringRows) * 2 * widthSize);
    const auto ringRow = [&](int row) {
        // The half offset puts row -half in slot 0, and the double modulo keeps negative rows in
        // range. With box+1 slots, the entering row (y+box-half) and the leaving row (y-half) are
        // box apart and never share a slot, so the leaving sums survive until they are subtracted.
        const int slot = ((row + half) % ringRows + ringRows) % ringRows;
        return ring.data() + static_cast<std::size_t>(slot) * 2 * widthSize;
    };
    const auto sumRow = [&](int row) {
        // Rows above or below the picture read as the nearest edge row.
        const std::uint32_t* in = buffer.pixels.data() + indexOf(buffer, 0, std::clamp(row, 0, height - 1));
        std::uint64_t* even = ringRow(row);
        std::uint64_t* odd = even + widthSize;
        const auto at = [&](int x) { return in[std::clamp(x, 0, width - 1)]; };
        std::uint64_t evenSum = 0;
        std::uint64_t oddSum = 0;
        // The window for x=0, edge pixels repeated.
        for (int k = -half; k < box - half; ++k) {
            evenSum += evenChannels(at(k));
            oddSum += oddChannels(at(k));
        }
        for (int x = 0; x < width; ++x) {
            // Stored before the slide, so slot x holds the window of x itself.
            even[x] = evenSum;
            odd[x] = oddSum;
            // The window for x+1 spans x+1-half to x+box-half, so it gains x+box-half and loses
            // x-half.
            const std::uint32_t entering = at(x + box - half);
            const std::uint32_t leaving = at(x - half);
            evenSum += evenChannels(entering);
            evenSum -= evenChannels(leaving);
            oddSum += oddChannels(entering);
            oddSum -= oddChannels(leaving);
        }
        return even;
    };

    std::vector<std::uint64_t> evenColumns(widthSize);
    std::vector<std::uint64_t> oddColumns(widthSize);
    // Fills the column sums with the window for output row 0: rows -half to box-half-1.
    for (int row = -half; row < box - half; ++row) {
        const std::uint64_t* even = sumRow(row);
        const std::uint64_t* odd = even + widthSize;
        for (std::size_t x = 0; x < widthSize; ++x) {
            evenColumns[x] += even[x];
            oddColumns[x] += odd[x];
        }
    }
    const std::uint64_t area = static_cast<std::uint64_t>(box) * static_cast<std::uint64_t>(box);
    const auto mean = [&](std::uint64_t sum) {
        // Divides by box*box with halves rounded up; the min keeps a byte even if a sum is off.
        return static_cast<std::uint32_t>(std::min<std::uint64_t>((sum + area / 2) / area, 255u));
    };
    for (int y = 0; y < height; ++y) {
        // Written only once the rows below no longer need this row's pixels for their own sums.
        std::uint32_t* out = buffer.pixels.data() + indexOf(buffer, 0, y);
        for (std::size_t x = 0; x < widthSize; ++x) {
            const std::uint64_t even = evenColumns[x];
            const std::uint64_t odd = oddColumns[x];
            out[x] = mean(even & 0xFFFFFFFFu) | (mean(odd & 0xFFFFFFFFu) << 8) | (mean(even >> 32) << 16) |
                     (mean(odd >> 32) << 24);
        }
        // The last row needs no further window, so summing another row would be wasted.
        if (y + 1 == height)
            break;
        // The row entering below is summed before its pixels are written over, as a later row.
        const std::uint64_t* enteringEven = sumRow(y + box - half);
        const std::uint64_t* enteringOdd = enteringEven + widthSize;
        const std::uint64_t* leavingEven = ringRow(y - half);
        const std::uint64_t* leavingOdd = leavingEven + widthSize;
        for (std::size_t x = 0; x < widthSize; ++x) {
            evenColumns[x] += enteringEven[x];
            evenColumns[x] -= leavingEven[x];
            oddColumns[x] += enteringOdd[x];
            oddColumns[x] -= leavingOdd[x];
        }
    }
}

// Entry i*4+o weights input channel i into output o; each row starts from the luminance weights
// (blue 0.0722, green 0.7152, red 0.2126). s=1 gives about the identity and s=0 makes every colour
// output the luminance. For s=1.8, blue-to-blue is 1.7422*256=446 and blue-to-green is
// -0.0578*256, rounded to -15.
std::array<std::int16_t, 16> saturationMatrix(double s) {
    const double values[16] = {
        0.0722 + 0.9278 * s,
        0.0722 - 0.0722 * s,
        0.0722 - 0.0722 * s,
        0, //
        0.7152 - 0.7152 * s,
        0.7152 + 0.2848 * s,
        0.7152 - 0.7152 * s,
        0, //
        0.2126 - 0.2126 * s,
        0.2126 - 0.2126 * s,
        0.2126 + 0.7873 * s,
        0, //
        0,
        0,
        0,
        1,
    };
    std::array<std::int16_t, 16> matrix{};
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        // Large factors clamp to the int16 range instead of wrapping.
        const float scaled = static_cast<float>(values[i] * 256.0);
        const long rounded = std::lround(scaled);
        matrix[i] = static_cast<std::int16_t>(std::clamp<long>(
            rounded, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    }
    return matrix;
}

void applySaturationMatrix(PixelBuffer& buffer, const std::array<std::int16_t, 16>& matrix) {
    for (auto& pixel : buffer.pixels) {
        int in[4];
        for (int i = 0; i < 4; ++i)
            in[i] = channel(pixel, i);
        int out[4];
        for (int o = 0; o < 4; ++o) {
            int sum = 0;
            for (int i = 0; i < 4; ++i)
                sum += in[i] * matrix[static_cast<std::size_t>(i * 4 + o)];
            // floor((sum+128)/256) rounds to nearest with halves up, also for negative sums, where
            // integer division would round toward zero.
            out[o] = static_cast<int>(std::floor((sum + 128) / 256.0));
        }
        // Alpha is settled first because it bounds the three colour channels below.
        out[3] = std::clamp(out[3], 0, 255);
        for (int o = 0; o < 3; ++o)
            out[o] = std::clamp(out[o], 0, out[3]);
        pixel = packPixel(out);
    }
}

// Requires firstRow+rows to lie within source; the rows are copied, so the result does not alias
// source.
PixelBuffer rowsOf(const PixelBuffer& source, int firstRow, int rows) {
    PixelBuffer out(source.width, rows);
    const auto begin = source.pixels.begin() + static_cast<std::ptrdiff_t>(indexOf(source, 0, firstRow));
    std::copy(begin, begin + static_cast<std::ptrdiff_t>(out.pixels.size()), out.pixels.begin());
    return out;
}

void forEachEffectBand(const PixelBuffer& picture, int box,
                       const std::function<void(PixelBuffer& band)>& effect,
                       const std::function<void(int firstRow, const PixelBuffer& rows)>& done) {
    // Three passes of a box reach this far above and below a row.
    const int reach = 3 * (box / 2);
    // Results wait until no band still to come reads the rows they go to, as `done` may write there.
    std::deque<std::pair<int, PixelBuffer>> finished;
    const auto handOverAbove = [&](int row) {
        // A band is released once its last row lies above `row`, the top that the next band will
        // copy from.
        while (!finished.empty() && finished.front().first + finished.front().second.height <= row) {
            done(finished.front().first, finished.front().second);
            finished.pop_front();
        }
    };
    for (int first = 0; first < picture.height; first += kEffectBandRows) {
        const int rows = std::min(kEffectBandRows, picture.height - first);
        const int top = std::max(0, first - reach);
        const int bottom = std::min(picture.height, first + rows + reach);
        // Must come before rowsOf copies this band, since done may overwrite the picture rows it
        // hands over.
        handOverAbove(top);
        PixelBuffer band = rowsOf(picture, top, bottom - top);
        effect(band);
        // Keeps only the band's own rows, which start first-top rows into the padded band.
        finished.emplace_back(first, rowsOf(band, first - top, rows));
    }
    // After the last band nothing reads the picture, so every band still waiting is handed over.
    handOverAbove(picture.height);
}

} // namespace image_effects

namespace {

// The image's pixels stretched to the screen's scale, and that scale; nothing, with a line in the
// log, when the image or the mask cannot take an effect.
std::optional<std::pair<PixelBuffer, double>> stretchedForEffect(const platform::Image& image,
                                                                 const platform::Image* maskImage) {
    const platform::Size size = image.size();
    // Written as a negated >= so that a NaN size is rejected too.
    if (!(size.width >= 1) || !(size.height >= 1)) {
        logSizeError(size.width, size.height, image.name());
        return std::nullopt;
    }
    if (!holdsPixels(image)) {
        platform::log("*** error: image must be backed by a CGImage: " + image.name());
        return std::nullopt;
    }
    if (maskImage && !holdsPixels(*maskImage)) {
        platform::log("*** error: maskImage must be backed by a CGImage: " + maskImage->name());
        return std::nullopt;
    }
    // A non-positive scale from the profile falls back to 1.
    const double scale = platform::DeviceProfile::current().screenScale > 0
                             ? platform::DeviceProfile::current().screenScale
                             : 1.0;
    // For example, 320 x 480 points at scale 2 become 640 x 960 pixels; never below 1.
    const int width = std::max(1, static_cast<int>(std::lround(size.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height * scale)));
    return std::pair(resampled(*image.pixels(), width, height), scale);
}

// The effect laid over the stretched pixels in place: only the effect needs a copy of them.
std::shared_ptr<platform::Image> effectOver(PixelBuffer output, double scale, const std::string& name,
                                            double blurRadius, const platform::ColorRef& tintColor,
                                            double saturationDeltaFactor, const platform::Image* maskImage) {
    const int width = output.width, height = output.height;
    const bool blur = blurRadius > kEpsilon;
    const bool saturate = std::fabs(saturationDeltaFactor - 1.0) > kEpsilon;
    if (blur || saturate) {
        // A saturation change alone is drawn as well: a caller asking for it wants to see it.
        const PixelBuffer mask = maskImage ? resampled(*maskImage->pixels(), width, height) : PixelBuffer();
        // Without a blur the box is 1, so bands get no extra rows and boxConvolve is skipped.
        const int box = blur ? image_effects::boxKernelSize(blurRadius, scale) : 1;
        const auto matrix = image_effects::saturationMatrix(saturationDeltaFactor);
        image_effects::forEachEffectBand(
            output, blur ? box : 1,
            [&](PixelBuffer& band) {
                if (blur)
                    for (int pass = 0; pass < 3; ++pass)
                        image_effects::boxConvolve(band, box);
                if (saturate)
                    image_effects::applySaturationMatrix(band, matrix);
            },
            [&](int firstRow, const PixelBuffer& effect) {
                // Both closures capture output by reference, and forEachEffectBand reads it as the
                // picture, which is why results are held back until their rows are no longer read.
                const std::size_t offset = indexOf(output, 0, firstRow);
                for (std::size_t i = 0; i < effect.pixels.size(); ++i) {
                    // Mask alpha 0 keeps the source pixel; 255 lays the effect over it fully.
                    const int coverage = maskImage ? channel(mask.pixels[offset + i], 3) : 255;
                    output.pixels[offset + i] =
                        sourceOver(effect.pixels[i], output.pixels[offset + i], coverage);
                }
            });
    }
    // The tint covers every pixel, inside and outside the mask. For white at alpha 0.3, each
    // channel c becomes 77 + c*178/255.
    if (tintColor) {
        const std::uint32_t tint = premultipliedColor(*tintColor);
        for (auto& pixel : output.pixels)
            pixel = sourceOver(tint, pixel);
    }
    return std::make_shared<platform::Image>(name, std::make_shared<const PixelBuffer>(std::move(output)),
                                             scale);
}

} // namespace

std::shared_ptr<platform::Image> applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(
    const platform::Image& image, double blurRadius, const platform::ColorRef& tintColor,
    double saturationDeltaFactor, const platform::Image* maskImage) {
    auto stretched = stretchedForEffect(image, maskImage);
    // Null, with the log line already written, when the checks fail.
    if (!stretched)
        return nullptr;
    return effectOver(std::move(stretched->first), stretched->second, image.name(), blurRadius, tintColor,
                      saturationDeltaFactor, maskImage);
}

std::shared_ptr<platform::Image> applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(
    std::shared_ptr<const platform::Image> image, double blurRadius, const platform::ColorRef& tintColor,
    double saturationDeltaFactor, const platform::Image* maskImage) {
    if (!image)
        return nullptr;
    auto stretched = stretchedForEffect(*image, maskImage);
    // The name is copied first because the image is released on the next line.
    const std::string name = image->name();
    // Drops this call's reference only; a caller still holding the image keeps it alive.
    image.reset();
    if (!stretched)
        return nullptr;
    return effectOver(std::move(stretched->first), stretched->second, name, blurRadius, tintColor,
                      saturationDeltaFactor, maskImage);
}

std::shared_ptr<platform::Image> applyLightEffect(const platform::Image& image) {
    // Radius 30, white at alpha 0.3, saturation 1.8.
    return applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(
        image, 30, platform::Color::withWhite(1.0, 0.3), 1.8, nullptr);
}

std::shared_ptr<platform::Image> applyExtraLightEffect(const platform::Image& image) {
    return applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(
        image, 20, platform::Color::withWhite(0.97, 0.82), 1.8, nullptr);
}

std::shared_ptr<platform::Image> applyDarkEffect(const platform::Image& image) {
    return applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(
        image, 20, platform::Color::withWhite(0.11, 0.73), 1.8, nullptr);
}

std::shared_ptr<platform::Image> applyTintEffectWithColor(const platform::Image& image,
                                                          const platform::ColorRef& tintColor) {
    platform::ColorRef effectColor = tintColor;
    // A null colour is passed on as is, which skips the tint.
    if (tintColor) {
        double white = 0;
        double alpha = 0;
        // A colour that reads as a grey keeps its white level; any other keeps its red, green and
        // blue. Both get alpha 0.6.
        if (tintColor->getWhite(white, alpha))
            effectColor = platform::Color::withWhite(white, 0.6);
        else
            effectColor = platform::Color::rgba(tintColor->red(), tintColor->green(), tintColor->blue(), 0.6);
    }
    // Factor -1 maps each colour channel c to 2*luminance - c, clamped to 0..alpha, so a grey
    // pixel is left as it is.
    return applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(image, 10, effectColor, -1.0, nullptr);
}
