#pragma once

#include "platform/view/Geometry.h"

#include <variant>
#include <vector>

namespace platform {

// A path as a list of elements in the user space of whoever fills, strokes or clips with it.
// Rectangles, rounded rectangles and ellipses stay whole elements (each a closed sub-path of its
// own), so that a recorded path can be read back and compared in tests.
//
// Angles are in radians from the positive x axis; with y growing downwards, a clockwise arc is one
// whose angle grows, as it looks on screen.
class Path {
public:
    struct MoveTo {
        Point point;
        bool operator==(const MoveTo&) const = default;
    };
    struct LineTo {
        Point point;
        bool operator==(const LineTo&) const = default;
    };
    struct CurveTo {
        Point control1;
        Point control2;
        Point point;
        bool operator==(const CurveTo&) const = default;
    };
    struct Arc {
        Point center;
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        bool clockwise = true;
        bool operator==(const Arc&) const = default;
    };
    struct RectElement {
        Rect rect;
        bool operator==(const RectElement&) const = default;
    };
    struct RoundedRect {
        Rect rect;
        double cornerRadius = 0;
        bool operator==(const RoundedRect&) const = default;
    };
    struct Ellipse {
        Rect rect;
        bool operator==(const Ellipse&) const = default;
    };
    struct Close {
        bool operator==(const Close&) const = default;
    };
    using Element = std::variant<MoveTo, LineTo, CurveTo, Arc, RectElement, RoundedRect, Ellipse, Close>;

    static Path rect(Rect rect);
    // A rectangle with corners rounded by `cornerRadius` (at most half the shorter side).
    static Path roundedRect(Rect rect, double cornerRadius);
    static Path ellipse(Rect rect);

    void moveTo(Point point) { elements_.push_back(MoveTo{point}); }
    void lineTo(Point point) { elements_.push_back(LineTo{point}); }
    void curveTo(Point control1, Point control2, Point point) {
        elements_.push_back(CurveTo{control1, control2, point});
    }
    // An arc; a line joins the current point, if any, to the arc's start.
    void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
        elements_.push_back(Arc{center, radius, startAngle, endAngle, clockwise});
    }
    void addRect(Rect rect) { elements_.push_back(RectElement{rect}); }
    void addRoundedRect(Rect rect, double cornerRadius) {
        elements_.push_back(RoundedRect{rect, cornerRadius});
    }
    void addEllipse(Rect rect) { elements_.push_back(Ellipse{rect}); }
    void addPath(const Path& other) {
        elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    }
    void close() { elements_.push_back(Close{}); }
    void clear() { elements_.clear(); }

    bool isEmpty() const { return elements_.empty(); }
    const std::vector<Element>& elements() const { return elements_; }
    bool operator==(const Path&) const = default;

private:
    std::vector<Element> elements_;
};

} // namespace platform
