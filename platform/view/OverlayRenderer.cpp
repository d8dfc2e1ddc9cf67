/*
 * Keeps an overlay's drawing space anchored at the origin its bounds had at construction, and
 * forwards redraw requests to the handler the map view installed. Conversions between map points
 * and drawing points are plain shifts by that stored origin, with no scaling. CircleRenderer draws
 * a filled disc and an inset ring in that space.
 */
#include "platform/view/OverlayRenderer.h"

#include "platform/services/MapProjection.h"
#include "platform/view/GraphicsContext.h"

namespace platform {

namespace {

// A null bounding rectangle gives origin (0, 0), so drawing space then equals map-point space.
MapPoint boundsOrigin(const MapOverlay& overlay) {
    const MapRect bounds = overlay.boundingMapRect();
    return bounds.isNull() ? MapPoint{} : bounds.origin;
}

} // namespace

// The origin is read only here, so later growth of the overlay's bounds does not move it; a null
// overlay also gets (0, 0).
OverlayRenderer::OverlayRenderer(std::shared_ptr<MapOverlay> overlay)
    : overlay_(std::move(overlay)), origin_(overlay_ ? boundsOrigin(*overlay_) : MapPoint{}) {}

void OverlayRenderer::drawMapRect(const MapRect&, double, GraphicsContext&) {}

// With origin (1000, 2000), map point (1050, 2010) becomes (50, 10), and mapPointForPoint undoes
// the shift.
Point OverlayRenderer::pointForMapPoint(MapPoint point) const {
    return {point.x - origin_.x, point.y - origin_.y};
}

MapPoint OverlayRenderer::mapPointForPoint(Point point) const {
    return {point.x + origin_.x, point.y + origin_.y};
}

Rect OverlayRenderer::rectForMapRect(const MapRect& rect) const {
    const Point corner = pointForMapPoint(rect.origin);
    return {corner.x, corner.y, rect.width(), rect.height()};
}

// The handler is copied under the lock and run after the lock is released, so a handler that
// installs another handler does not deadlock on the non-recursive mutex. A null rectangle or an
// unset handler requests nothing.
void OverlayRenderer::setNeedsDisplayInMapRect(const MapRect& rect) {
    std::function<void(const MapRect&)> handler;
    {
        std::lock_guard lock(handlerMutex_);
        handler = displayRequested_;
    }
    if (handler && !rect.isNull())
        handler(rect);
}

void OverlayRenderer::setNeedsDisplay() {
    setNeedsDisplayInMapRect(MapRect::world());
}

void OverlayRenderer::setDisplayRequestHandler(std::function<void(const MapRect&)> handler) {
    std::lock_guard lock(handlerMutex_);
    displayRequested_ = std::move(handler);
}

CircleRenderer::CircleRenderer(std::shared_ptr<CircleOverlay> circle)
    : OverlayRenderer(circle), circle_(circle) {}

void CircleRenderer::drawMapRect(const MapRect& mapRect, double zoomScale, GraphicsContext& context) {
    if (!circle_ || (!fillColor_ && !strokeColor_) || zoomScale <= 0)
        return;
    if (!mapRect.intersects(circle_->boundingMapRect()))
        return;
    const Point middle = pointForMapPoint(mapPointForCoordinate(circle_->coordinate()));
    // The radius in meters times map points per meter at the centre's latitude gives the radius in
    // drawing units.
    const double reach = circle_->radius() * mapPointsPerMeterAtLatitude(circle_->coordinate().latitude);
    const Rect disc{middle.x - reach, middle.y - reach, 2 * reach, 2 * reach};
    GraphicsStateSaver saved(context);
    context.setAlpha(alpha());
    if (fillColor_) {
        context.beginPath();
        context.addPath(Path::ellipse(disc));
        context.setFillColor(fillColor_);
        context.fillPath();
    }
    if (strokeColor_ && lineWidth_ > 0) {
        // The outline lies inside the disc, like the platform's circle views draw it.
        const double width = lineWidth_ / zoomScale;
        // Insetting by half the width keeps the stroke's outer edge on the disc. At zoom 0.5, a
        // 2-point line is 4 units wide, so the rim shrinks by 2 on each side.
        const Rect rim = disc.insetBy(width / 2, width / 2);
        context.beginPath();
        context.addPath(Path::ellipse(rim));
        context.setStrokeColor(strokeColor_);
        context.setLineWidth(width);
        context.strokePath();
    }
}

} // namespace platform
