#pragma once

#include <cstdint>

namespace platform {

// Blurs an 8-bit coverage image in place, close to a Gaussian of standard deviation `sigma` pixels
// (three box passes each way, edges treated as transparent). `stride` is the bytes between rows.
// Nothing happens for a sigma below a third of a pixel or an empty image.
void blurAlpha(std::uint8_t* data, int width, int height, int stride, double sigma);

} // namespace platform
