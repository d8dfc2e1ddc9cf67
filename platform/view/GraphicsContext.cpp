/*
 * Non-virtual helpers built on the context's virtual primitives. Each path helper wraps one
 * element in a temporary Path and hands it to addPath. The rectangle helpers start a fresh path,
 * add the rectangle, then fill, stroke or clip, which uses the path up. A gradient helper spaces
 * colours evenly.
 */
#include "platform/view/GraphicsContext.h"

namespace platform {

LinearGradient LinearGradient::evenlySpaced(std::vector<ColorRef> colors) {
    LinearGradient gradient;
    const std::size_t n = colors.size();
    for (std::size_t i = 0; i < n; ++i) {
        // With 3 colours the stops fall at 0, 0.5 and 1; a single colour sits at 0; no colours
        // gives no stops.
        const double location = n > 1 ? double(i) / double(n - 1) : 0.0;
        gradient.stops.push_back(GradientStop{location, std::move(colors[i])});
    }
    return gradient;
}

void GraphicsContext::moveToPoint(double x, double y) {
    Path path;
    path.moveTo(Point{x, y});
    addPath(path);
}

void GraphicsContext::addLineToPoint(double x, double y) {
    Path path;
    path.lineTo(Point{x, y});
    addPath(path);
}

void GraphicsContext::addCurveToPoint(Point control1, Point control2, Point end) {
    Path path;
    path.curveTo(control1, control2, end);
    addPath(path);
}

void GraphicsContext::addArc(Point center, double radius, double startAngle, double endAngle,
                             bool clockwise) {
    Path path;
    path.addArc(center, radius, startAngle, endAngle, clockwise);
    addPath(path);
}

void GraphicsContext::closePath() {
    Path path;
    path.close();
    addPath(path);
}

void GraphicsContext::fillRect(Rect rect) {
    // Discards any path being built first, so only the rectangle is filled.
    beginPath();
    addRect(rect);
    fillPath();
}

void GraphicsContext::strokeRect(Rect rect) {
    beginPath();
    addRect(rect);
    strokePath();
}

void GraphicsContext::clipToRect(Rect rect) {
    beginPath();
    addRect(rect);
    clip();
}

} // namespace platform
