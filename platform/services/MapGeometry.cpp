/*
 * Implements rectangle arithmetic on the flat map. The null rectangle is marked by an infinite
 * origin and zero size, and every operation checks for null first, so null passes through unions
 * and ends intersections.
 */
#include "platform/services/MapGeometry.h"

#include "platform/services/MapProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

MapRect MapRect::null() {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Only the infinite origin marks a rectangle null; the zero size makes two null rectangles
    // equal under the defaulted ==.
    return MapRect{{infinity, infinity}, {0, 0}};
}

MapRect MapRect::world() {
    return MapRect{{0, 0}, {MapWorldSize, MapWorldSize}};
}

MapRect MapRect::spanning(MapPoint a, MapPoint b) {
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return MapRect{{x, y}, {std::max(a.x, b.x) - x, std::max(a.y, b.y) - y}};
}

bool MapRect::isNull() const {
    return std::isinf(origin.x) || std::isinf(origin.y);
}

bool MapRect::isEmpty() const {
    return isNull() || size.width == 0 || size.height == 0;
}

bool MapRect::contains(MapPoint point) const {
    // Half-open: with origin (0,0) and size 10 by 10, the point (0,0) is inside and (10,5) is not.
    return !isNull() && point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
}

bool MapRect::contains(const MapRect& other) const {
    return !isNull() && !other.isNull() && other.minX() >= minX() && other.maxX() <= maxX() &&
           other.minY() >= minY() && other.maxY() <= maxY();
}

bool MapRect::intersects(const MapRect& other) const {
    return !intersection(other).isNull();
}

MapRect MapRect::unionWith(const MapRect& other) const {
    if (isNull())
        return other;
    if (other.isNull())
        return *this;
    const double x = std::min(minX(), other.minX()), y = std::min(minY(), other.minY());
    return MapRect{{x, y}, {std::max(maxX(), other.maxX()) - x, std::max(maxY(), other.maxY()) - y}};
}

MapRect MapRect::intersection(const MapRect& other) const {
    if (isNull() || other.isNull())
        return null();
    const double x = std::max(minX(), other.minX()), y = std::max(minY(), other.minY());
    const double right = std::min(maxX(), other.maxX()), bottom = std::min(maxY(), other.maxY());
    // Equal edges pass. Rectangles spanning x 0 to 10 and x 10 to 20 give x = right = 10, a
    // zero-wide rectangle, so rectangles that only touch still intersect.
    if (right < x || bottom < y)
        return null();
    return MapRect{{x, y}, {right - x, bottom - y}};
}

MapRect MapRect::insetBy(double dx, double dy) const {
    const double width = size.width - 2 * dx, height = size.height - 2 * dy;
    // Example: a width of 10 with dx 6 leaves -2, so the result is null; dx 5 leaves a zero-wide
    // line.
    if (isNull() || width < 0 || height < 0)
        return null();
    return MapRect{{origin.x + dx, origin.y + dy}, {width, height}};
}

} // namespace platform
