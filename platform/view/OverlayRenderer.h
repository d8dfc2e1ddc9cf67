#pragma once

#include "platform/services/MapGeometry.h"
#include "platform/view/Color.h"
#include "platform/view/Geometry.h"
#include "platform/view/MapOverlay.h"

#include <functional>
#include <memory>
#include <mutex>

namespace platform {

class GraphicsContext;

// Draws one overlay on a map view. The map view asks its delegate for a renderer when the overlay
// is added and calls drawMapRect for the part of the map it shows.
//
// Drawing happens in the renderer's own space: one unit is one map point, measured from the
// north-west corner the overlay's bounds had when the renderer was made, so a track that grows
// keeps its drawing space. pointForMapPoint converts into that space; the map view puts the scale
// (the zoom scale: screen points per map point) and the offset into the context's transform.
// Widths meant in screen points are therefore divided by the zoom scale.
//
// drawMapRect may run on any thread; setNeedsDisplay may be called from any thread.
class OverlayRenderer {
public:
    explicit OverlayRenderer(std::shared_ptr<MapOverlay> overlay);
    virtual ~OverlayRenderer() = default;

    const std::shared_ptr<MapOverlay>& overlay() const { return overlay_; }

    // The opacity of everything the renderer draws (1 by default).
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }

    // Draws the part of the overlay that touches `mapRect` at `zoomScale`. Draws nothing by default.
    virtual void drawMapRect(const MapRect& mapRect, double zoomScale, GraphicsContext& context);

    Point pointForMapPoint(MapPoint point) const;
    MapPoint mapPointForPoint(Point point) const;
    Rect rectForMapRect(const MapRect& rect) const;

    // Asks the map view to draw `rect` (or everything) again.
    void setNeedsDisplayInMapRect(const MapRect& rect);
    void setNeedsDisplay();

    // The map view that shows the renderer installs this: it runs, on the calling thread, with the
    // rectangle to draw again (the world for everything).
    void setDisplayRequestHandler(std::function<void(const MapRect&)> handler);

private:
    std::shared_ptr<MapOverlay> overlay_;
    MapPoint origin_;
    double alpha_ = 1;
    std::mutex handlerMutex_;
    std::function<void(const MapRect&)> displayRequested_;
};

// Draws a CircleOverlay: filled with the fill colour and outlined with the stroke colour at the
// line width (screen points). Without colours it draws nothing.
class CircleRenderer : public OverlayRenderer {
public:
    explicit CircleRenderer(std::shared_ptr<CircleOverlay> circle);

    const std::shared_ptr<CircleOverlay>& circle() const { return circle_; }

    const ColorRef& fillColor() const { return fillColor_; }
    void setFillColor(ColorRef color) { fillColor_ = std::move(color); }
    const ColorRef& strokeColor() const { return strokeColor_; }
    void setStrokeColor(ColorRef color) { strokeColor_ = std::move(color); }
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width) { lineWidth_ = width; }

    void drawMapRect(const MapRect& mapRect, double zoomScale, GraphicsContext& context) override;

private:
    std::shared_ptr<CircleOverlay> circle_;
    ColorRef fillColor_;
    ColorRef strokeColor_;
    double lineWidth_ = 0;
};

} // namespace platform
