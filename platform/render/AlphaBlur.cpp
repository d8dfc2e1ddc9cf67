/*
 * Approximates a Gaussian blur of an 8-bit channel with three box blurs of precomputed radii. Each
 * pass runs over every row, then every column, in place, through one reused scratch line of ints.
 */
#include "platform/render/AlphaBlur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform {

namespace {

// Radii of three box filters whose sequence approximates a Gaussian of `sigma`.
void boxRadii(double sigma, int radii[3]) {
    // Box widths come from the ideal width for three passes, made odd; m of the passes use the
    // narrower width. Example: sigma 2 gives ideal 4.12, widths 3 and 5, m = 2, so radii 1, 1 and
    // 2.
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m =
        std::round((12 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9) / (-4.0 * lower - 4));
    for (int i = 0; i < 3; ++i)
        radii[i] = ((i < m ? lower : upper) - 1) / 2;
}

// One box pass along a line of `count` samples `step` apart, through `scratch`.
void boxLine(std::uint8_t* line, int count, std::ptrdiff_t step, int radius, std::vector<int>& scratch) {
    if (radius <= 0 || count <= 0)
        return;
    // The line is copied first because results overwrite samples that the window still needs.
    scratch.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i)
        scratch[static_cast<std::size_t>(i)] = line[i * step];
    const int window = 2 * radius + 1;
    int sum = 0;
    // Primes the sum with the window one step left of sample 0. The first step then adds sample
    // radius and drops a position outside the line, and outside positions count as zero.
    for (int i = -radius - 1; i < radius; ++i)
        sum += (i >= 0 && i < count) ? scratch[static_cast<std::size_t>(i)] : 0;
    for (int i = 0; i < count; ++i) {
        const int in = i + radius, out = i - radius - 1;
        sum += in < count ? scratch[static_cast<std::size_t>(in)] : 0;
        sum -= out >= 0 ? scratch[static_cast<std::size_t>(out)] : 0;
        // Adding half the window before dividing rounds to the nearest value.
        line[i * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
    }
}

} // namespace

void blurAlpha(std::uint8_t* data, int width, int height, int stride, double sigma) {
    // The negated test also rejects a NaN sigma.
    if (!data || width <= 0 || height <= 0 || !(sigma >= 1.0 / 3))
        return;
    int radii[3];
    boxRadii(std::min(sigma, 500.0), radii);
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxLine(data + static_cast<std::ptrdiff_t>(y) * stride, width, 1, radii[pass], scratch);
        for (int x = 0; x < width; ++x)
            boxLine(data + x, height, stride, radii[pass], scratch);
    }
}

} // namespace platform
