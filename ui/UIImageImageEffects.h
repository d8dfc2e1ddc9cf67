#pragma once

#include "platform/view/Color.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Image;
struct PixelBuffer;
} // namespace platform

// The frosted look behind the loading overlay: blurred, saturation-adjusted and tinted copies of an
// image that holds pixels. Every function returns a new image of the same size in points, with
// pixels at the device's screen scale, and leaves the source untouched. Main thread or any thread:
// the functions only read the device profile and their arguments.

// Blurs (three box passes, edges extended), changes the saturation (`saturationDeltaFactor` 1 keeps
// it) and lays `tintColor` over the whole image. The blurred copy is drawn over the source, limited
// to `maskImage`'s alpha when one is given. Null, with a line in the log, when the image is smaller
// than a point either way, or the image or the mask holds no pixels.
std::shared_ptr<platform::Image> applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(
    const platform::Image& image, double blurRadius, const platform::ColorRef& tintColor,
    double saturationDeltaFactor, const platform::Image* maskImage);
// The same for an image handed over (a snapshot made for the effect): it is let go once stretched to
// the screen's scale, so that it is not held beside the result while the effect works.
std::shared_ptr<platform::Image> applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(
    std::shared_ptr<const platform::Image> image, double blurRadius, const platform::ColorRef& tintColor,
    double saturationDeltaFactor, const platform::Image* maskImage);

// Fixed presets of the general effect, none with a mask.
std::shared_ptr<platform::Image> applyLightEffect(const platform::Image& image);
std::shared_ptr<platform::Image> applyExtraLightEffect(const platform::Image& image);
std::shared_ptr<platform::Image> applyDarkEffect(const platform::Image& image);
// Blur 10 and no colour at all (factor -1), tinted with `tintColor` at alpha 0.6; a null colour
// means no tint.
std::shared_ptr<platform::Image> applyTintEffectWithColor(const platform::Image& image,
                                                          const platform::ColorRef& tintColor);

namespace image_effects {

// The side of the square box for a blur of `radius` points at `scale` pixels a point; always odd.
int boxKernelSize(double radius, double scale);

// Averages every channel of `buffer` over a `box` x `box` square around each pixel, reading
// beyond the edges as the nearest edge pixel. An even box is used as is; a box below 2 does nothing.
void boxConvolve(platform::PixelBuffer& buffer, int box);

// The integer saturation matrix for factor `s`, scaled by 256: row = input channel, column =
// output channel, channels in the order blue, green, red, alpha.
std::array<std::int16_t, 16> saturationMatrix(double s);

// Applies a matrix of saturationMatrix() to every pixel; colour channels are kept within alpha so
// the pixels stay valid premultiplied values.
void applySaturationMatrix(platform::PixelBuffer& buffer, const std::array<std::int16_t, 16>& matrix);

// How many rows of a picture the effects work on at a time.
inline constexpr int kEffectBandRows = 64;

// Runs `effect` on the picture a band of rows at a time, each band with the rows around it that
// three passes of a `box` blur reach, and hands `done` each band's own rows of the result in order,
// from the row it starts at. The result is the same as the effect over the whole picture, but the
// working copies are a few bands' size: a screen-sized picture needs no screen-sized copies. `done`
// may write over the picture's rows it is handed: it gets them once nothing still reads them.
void forEachEffectBand(const platform::PixelBuffer& picture, int box,
                       const std::function<void(platform::PixelBuffer& band)>& effect,
                       const std::function<void(int firstRow, const platform::PixelBuffer& rows)>& done);

} // namespace image_effects
