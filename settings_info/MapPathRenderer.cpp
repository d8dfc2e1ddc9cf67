#include "settings_info/MapPathRenderer.h"

#include "platform/services/MapProjection.h"
#include "platform/view/Color.h"
#include "platform/view/GraphicsContext.h"

#include <cmath>
#include <limits>

using platform::MapPoint;
using platform::MapRect;

namespace {

// Screen points between drawn points; closer ones would not show.
constexpr double kMinimumDrawnStep = 5;

// Cut towards zero to a whole 32-bit number; what does not fit stops at the nearest limit and
// what is not a number gives 0, where a plain conversion would be undefined.
std::int32_t truncatedToInt32(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(value, lowest), highest)));
}

std::uint32_t squared32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return bits * bits;
}

bool segmentTouchesRect(MapPoint from, MapPoint to, const MapRect& rect) {
    return MapPath::mapRectContainingPointAndPoint(from, to).intersects(rect);
}

} // namespace

MapPathRenderer::MapPathRenderer(std::shared_ptr<MapPath> path)
    : OverlayRenderer(path), path_(std::move(path)) {}

void MapPathRenderer::drawMapRect(const MapRect& mapRect, double zoomScale,
                                  platform::GraphicsContext& context) {
    if (!path_)
        return;
    const double lineWidth = platform::roadWidthAtZoomScale(zoomScale);
    // A line crossing the rectangle's edge from just outside still shows its round end inside.
    const MapRect clipRect = mapRect.insetBy(-lineWidth, -lineWidth);
    std::optional<platform::Path> line;
    path_->readPointsWithBlockAndWait([&](const MapPoint* points, std::uint64_t count) {
        line = newPathForPointsPointCountClipRectZoomScale(points, count, clipRect, zoomScale);
    });
    if (!line)
        return;
    platform::GraphicsStateSaver saved(context);
    context.beginPath();
    context.addPath(*line);
    context.setStrokeColor(platform::Color::rgba(0, 0, 1, 0.5));
    context.setLineJoin(platform::LineJoin::Round);
    context.setLineCap(platform::LineCap::Round);
    context.setLineWidth(lineWidth);
    context.strokePath();
}

std::optional<platform::Path> MapPathRenderer::newPathForPointsPointCountClipRectZoomScale(
    const MapPoint* points, std::uint64_t pointCount, const MapRect& clipRect, double zoomScale) const {
    if (!points || pointCount < 2)
        return std::nullopt;
    const std::int32_t minimumDelta = zoomScale > 0 ? truncatedToInt32(kMinimumDrawnStep / zoomScale) : 0;
    const std::uint32_t minimumDeltaSquared = squared32(minimumDelta);

    platform::Path line;
    MapPoint last = points[0];
    bool needsMove = true;
    const auto addSegment = [&](MapPoint to) {
        if (segmentTouchesRect(last, to, clipRect)) {
            if (needsMove)
                line.moveTo(pointForMapPoint(last));
            line.lineTo(pointForMapPoint(to));
            needsMove = false;
        } else {
            needsMove = true;
        }
    };
    for (std::uint64_t i = 1; i + 1 < pointCount; ++i) {
        const MapPoint point = points[i];
        const std::int32_t dx = truncatedToInt32(point.x - last.x);
        const std::int32_t dy = truncatedToInt32(point.y - last.y);
        if (squared32(dx) + squared32(dy) < minimumDeltaSquared)
            continue;
        addSegment(point);
        last = point;
    }
    // The last point is always drawn to, however close, so the line ends where the track does.
    addSegment(points[pointCount - 1]);
    return line;
}
