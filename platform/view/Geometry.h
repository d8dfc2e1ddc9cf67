/*
 * Plain value types for points, sizes, rectangles, insets, and 2-D and 3-D transforms. A Rect may
 * hold a negative size, and its accessors even this out: min and max take the smaller and larger
 * of the origin and the far edge, and width and height are absolute. The mid values are simply the
 * origin plus half the size. Both transforms compose in row-vector order, so x.concatenating(y)
 * applies x first.
 */
#pragma once

#include <cmath>

namespace platform {

// Geometry in points, with the origin at the top left and y growing downwards.

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    bool operator==(const Rect&) const = default;

    // For example, Rect(10, 0, -4, 5) has minX 6, maxX 10, width 4 and midX 8.
    double minX() const { return std::fmin(origin.x, origin.x + size.width); }
    double minY() const { return std::fmin(origin.y, origin.y + size.height); }
    double maxX() const { return std::fmax(origin.x, origin.x + size.width); }
    double maxY() const { return std::fmax(origin.y, origin.y + size.height); }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return std::fabs(size.width); }
    double height() const { return std::fabs(size.height); }

    // The test is half-open, so two rects that share an edge never both contain a point on it.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    Rect offsetBy(double dx, double dy) const {
        return Rect(origin.x + dx, origin.y + dy, size.width, size.height);
    }
    Rect insetBy(double dx, double dy) const {
        // Insetting by more than half the size leaves a negative size, which the accessors still
        // read. Rect(0, 0, 10, 10).insetBy(6, 6) has its origin at 6 and size -2, so minX is 4 and
        // maxX is 6.
        return Rect(origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy);
    }
    // The smallest rectangle of whole points that holds this one.
    Rect integral() const {
        // For example, (0.5, 1.2, 2, 2) becomes x 0, y 1, width ceil(2.5) - 0 = 3, and height
        // ceil(3.2) - 1 = 3.
        const double x = std::floor(minX());
        const double y = std::floor(minY());
        return Rect(x, y, std::ceil(maxX()) - x, std::ceil(maxY()) - y);
    }
    bool intersects(const Rect& other) const {
        // The comparisons are strict, so rects that only touch along an edge don't intersect.
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() &&
               other.minY() < maxY();
    }
};

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const EdgeInsets&) const = default;
};

// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform rotation(double radians) {
        const double s = std::sin(radians), co = std::cos(radians);
        // With y growing downwards, a positive angle turns (1, 0) towards +y. At π/2 it maps to
        // (0, 1), which points down on screen.
        return {co, s, -s, co, 0, 0};
    }
    static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    // This transform followed by `then`.
    AffineTransform concatenating(const AffineTransform& then) const {
        // For example, scale(2, 2) followed by translation(5, 0) gives a = 2, d = 2 and tx = 5, so
        // (1, 1) maps to (7, 2).
        return {a * then.a + b * then.c,
                a * then.b + b * then.d,
                c * then.a + d * then.c,
                c * then.b + d * then.d,
                tx * then.a + ty * then.c + then.tx,
                tx * then.b + ty * then.d + then.ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Equality is exact, so a transform with any floating-point residue left in it doesn't count
    // as the identity.
    bool isIdentity() const { return *this == AffineTransform{}; }
    bool operator==(const AffineTransform&) const = default;
};

// A layer's 3-D transform as a 4x4 matrix (row vectors, as the platform writes it), kept as a value
// for the renderer; m34 carries the perspective.
struct Transform3D {
    double m11 = 1, m12 = 0, m13 = 0, m14 = 0;
    double m21 = 0, m22 = 1, m23 = 0, m24 = 0;
    double m31 = 0, m32 = 0, m33 = 1, m34 = 0;
    double m41 = 0, m42 = 0, m43 = 0, m44 = 1;

    static Transform3D identity() { return {}; }
    static Transform3D rotation(double radians, double x, double y, double z);
    static Transform3D scale(double sx, double sy, double sz);
    static Transform3D translation(double tx, double ty, double tz);
    Transform3D concatenating(const Transform3D& then) const;
    bool isIdentity() const { return *this == Transform3D{}; }
    bool operator==(const Transform3D&) const = default;
};

} // namespace platform
