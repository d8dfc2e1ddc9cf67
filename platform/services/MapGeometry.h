#pragma once

namespace platform {

// Points, sizes and rectangles on the flat map (see MapProjection.h): x grows to the east, y to the
// south, both from 0 to MapWorldSize.

struct MapPoint {
    double x = 0;
    double y = 0;
    bool operator==(const MapPoint&) const = default;
};

struct MapSize {
    double width = 0;
    double height = 0;
    bool operator==(const MapSize&) const = default;
};

// An upright rectangle of the map with a size that is never negative. The null rectangle stands for
// "no area at all" (an empty union, a failed intersection): it contains and touches nothing, and it
// is the neutral element of the union. A rectangle of zero width or height is not null: it is a line
// or a point, and it still touches what it lies on.
struct MapRect {
    MapPoint origin;
    MapSize size;

    bool operator==(const MapRect&) const = default;

    static MapRect null();
    // The whole square map, MapWorldSize points each way.
    static MapRect world();
    // The smallest rectangle that holds both points (zero wide or high when they share an x or a y).
    static MapRect spanning(MapPoint a, MapPoint b);

    bool isNull() const;
    // Null, or zero wide or high.
    bool isEmpty() const;

    double minX() const { return origin.x; }
    double midX() const { return origin.x + size.width / 2; }
    double maxX() const { return origin.x + size.width; }
    double minY() const { return origin.y; }
    double midY() const { return origin.y + size.height / 2; }
    double maxY() const { return origin.y + size.height; }
    double width() const { return size.width; }
    double height() const { return size.height; }

    // The point lies in the rectangle: the west and north edges included, the east and south edges
    // not, so that rectangles side by side share no point.
    bool contains(MapPoint point) const;
    // Every point of `other` lies in this rectangle, edges included; false when either is null.
    bool contains(const MapRect& other) const;
    // The two share at least a point, edges included (their intersection is not null).
    bool intersects(const MapRect& other) const;

    // The smallest rectangle that holds both; null only when both are.
    MapRect unionWith(const MapRect& other) const;
    // The area both hold (zero wide or high when they only touch); null when they share nothing.
    MapRect intersection(const MapRect& other) const;
    // Moved in by dx on the west and east sides and dy on the north and south sides (out for negative
    // values); null when that leaves a negative width or height, or when this one is null.
    MapRect insetBy(double dx, double dy) const;
};

} // namespace platform
