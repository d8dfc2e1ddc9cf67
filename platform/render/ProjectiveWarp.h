#pragma once

#include "platform/view/Geometry.h"

#include <cstdint>
#include <optional>

namespace platform {

// A plane-to-plane projective map (x, y) -> ((a x + b y + c) / (g x + h y + i), (d x + e y + f) / (...)),
// kept as its 3x3 matrix acting on column vectors (x, y, 1).
struct Homography {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    static Homography fromAffine(const AffineTransform& t);
    // The plane z = 0 through a layer's 3-D transform (row vectors), its depth dropped.
    static Homography fromLayerTransform(const Transform3D& t);
    // This map followed by `then`.
    Homography followedBy(const Homography& then) const;
    std::optional<Homography> inverted() const;
    // The image of `p`; nothing when it falls at or behind the viewer (divisor not positive).
    std::optional<Point> apply(Point p) const;
};

// An image surface's pixels: premultiplied ARGB words, `stride` bytes a row.
struct PixelView {
    std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Fills `destination` by sampling `source` (bilinear, transparent outside it) at the point each
// destination pixel's centre maps to through `destinationToSource`.
void warpPixels(const PixelView& source, const PixelView& destination, const Homography& destinationToSource);

} // namespace platform
