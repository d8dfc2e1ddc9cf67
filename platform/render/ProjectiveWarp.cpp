/*
 * Builds 3×3 projective matrices from 2D affine transforms and 4×4 layer transforms, then
 * composes, inverts and applies them. warpPixels resamples one pixel view into another: for each
 * destination pixel it maps the centre back into the source through the mapping the caller
 * supplies and samples there bilinearly. Destination pixels whose centre maps to a non-positive w,
 * or too far outside the source, are left untouched.
 */
#include "platform/render/ProjectiveWarp.h"

#include <cmath>
#include <cstddef>

namespace platform {

namespace {

// Below this, a determinant or divisor w counts as zero.
constexpr double kNearZero = 1e-12;

// Reads outside the view give 0, transparent black, so bilinear sampling fades out at the edges
// instead of clamping.
std::uint32_t pixelAt(const PixelView& view, int x, int y) {
    if (x < 0 || y < 0 || x >= view.width || y >= view.height)
        return 0;
    const auto* row =
        reinterpret_cast<const std::uint8_t*>(view.data) + static_cast<std::ptrdiff_t>(y) * view.stride;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

std::uint32_t bilinear(const PixelView& view, double x, double y) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // The weights come from the fraction: sampling at x = 2.25 blends column 2 at 0.75 and column
    // 3 at 0.25.
    const double tx = x - fx, ty = y - fy;
    const std::uint32_t p00 = pixelAt(view, x0, y0), p10 = pixelAt(view, x0 + 1, y0);
    const std::uint32_t p01 = pixelAt(view, x0, y0 + 1), p11 = pixelAt(view, x0 + 1, y0 + 1);
    std::uint32_t out = 0;
    // Each of the four 8-bit channels, from bits 0–7 up to 24–31, is interpolated separately and
    // rounded back into place.
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](std::uint32_t p) { return double((p >> shift) & 0xFF); };
        const double top = channel(p00) * (1 - tx) + channel(p10) * tx;
        const double bottom = channel(p01) * (1 - tx) + channel(p11) * tx;
        const double value = top * (1 - ty) + bottom * ty;
        out |= std::uint32_t(std::lround(std::fmin(255.0, std::fmax(0.0, value)))) << shift;
    }
    return out;
}

} // namespace

Homography Homography::fromAffine(const AffineTransform& t) {
    Homography h;
    // The x row holds a, c and tx, so that x' = a·x + c·y + tx and y' = b·x + d·y + ty.
    h.m[0][0] = t.a, h.m[0][1] = t.c, h.m[0][2] = t.tx;
    h.m[1][0] = t.b, h.m[1][1] = t.d, h.m[1][2] = t.ty;
    h.m[2][0] = 0, h.m[2][1] = 0, h.m[2][2] = 1;
    return h;
}

Homography Homography::fromLayerTransform(const Transform3D& t) {
    // Row vector (x, y, 0, 1) times the matrix, keeping x, y and the divisor w.
    Homography h;
    // The z input is 0, so the third row and third column of the 4×4 matrix drop out.
    h.m[0][0] = t.m11, h.m[0][1] = t.m21, h.m[0][2] = t.m41;
    h.m[1][0] = t.m12, h.m[1][1] = t.m22, h.m[1][2] = t.m42;
    h.m[2][0] = t.m14, h.m[2][1] = t.m24, h.m[2][2] = t.m44;
    return h;
}

// The result computes then × this, so for column vectors it applies this homography first and
// `then` second.
Homography Homography::followedBy(const Homography& then) const {
    Homography r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r.m[i][j] = 0;
            for (int k = 0; k < 3; ++k)
                r.m[i][j] += then.m[i][k] * m[k][j];
        }
    return r;
}

std::optional<Homography> Homography::inverted() const {
    const auto& a = m;
    // Cofactors along the first row give the determinant; the inverse is the adjugate divided by
    // it.
    const double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    const double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    const double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // A singular, nearly singular or non-finite matrix has no inverse.
    if (std::fabs(det) < kNearZero || !std::isfinite(det))
        return std::nullopt;
    Homography r;
    r.m[0][0] = c00 / det;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    r.m[1][0] = c01 / det;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    r.m[2][0] = c02 / det;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    return r;
}

std::optional<Point> Homography::apply(Point p) const {
    const double w = m[2][0] * p.x + m[2][1] * p.y + m[2][2];
    // Points at or behind the projection plane are rejected, and the negated comparison also
    // rejects a NaN w.
    if (!(w > kNearZero))
        return std::nullopt;
    return Point{(m[0][0] * p.x + m[0][1] * p.y + m[0][2]) / w,
                 (m[1][0] * p.x + m[1][1] * p.y + m[1][2]) / w};
}

void warpPixels(const PixelView& source, const PixelView& destination,
                const Homography& destinationToSource) {
    if (!source.data || !destination.data)
        return;
    for (int y = 0; y < destination.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(destination.data) +
                                                     static_cast<std::ptrdiff_t>(y) * destination.stride);
        for (int x = 0; x < destination.width; ++x) {
            // Pixel centres sit at half-integers, so destination pixel (0, 0) is mapped from (0.5,
            // 0.5).
            const auto at = destinationToSource.apply(Point{x + 0.5, y + 0.5});
            if (!at)
                continue;
            // Shifts back to the source's integer grid, where pixel i has its centre at i.
            const double sx = at->x - 0.5, sy = at->y - 0.5;
            // A destination pixel whose source position lies more than one pixel outside the
            // source keeps its current value; within that one-pixel band, bilinear sampling reads
            // partly off the edge and fades toward transparent.
            if (sx < -1 || sy < -1 || sx > source.width || sy > source.height)
                continue;
            row[x] = bilinear(source, sx, sy);
        }
    }
}

} // namespace platform
