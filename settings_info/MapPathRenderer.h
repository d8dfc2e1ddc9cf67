#pragma once

#include "platform/services/MapGeometry.h"
#include "platform/view/OverlayRenderer.h"
#include "platform/view/Path.h"
#include "settings_info/MapPath.h"

#include <cstdint>
#include <memory>
#include <optional>

// Draws a MapPath as a translucent blue line as wide as a road at the zoom scale, with round joins
// and ends. Only the segments that touch the drawn rectangle go into the line.
class MapPathRenderer : public platform::OverlayRenderer {
public:
    explicit MapPathRenderer(std::shared_ptr<MapPath> path);

    const std::shared_ptr<MapPath>& mapPath() const { return path_; }

    // Builds the line under the track's lock and strokes it outside it.
    void drawMapRect(const platform::MapRect& mapRect, double zoomScale,
                     platform::GraphicsContext& context) override;

    // The line through `points` (in the renderer's space) for the segments that touch `clipRect`,
    // or nothing for fewer than two points. A point closer to the last drawn one than
    // 5 / zoomScale map points is passed over, except the track's last point, which is always
    // drawn to.
    //
    // The closeness test works on whole 32-bit numbers on purpose, so that the points passed over
    // stay the ones a track has always been drawn with: each offset is cut towards zero, the squares are
    // summed with 32-bit wrap-around and compared without sign, so a step of 65536 map points or
    // more along one axis can wrap and count as close. A zoom scale that is not positive passes
    // nothing over.
    std::optional<platform::Path>
    newPathForPointsPointCountClipRectZoomScale(const platform::MapPoint* points, std::uint64_t pointCount,
                                                const platform::MapRect& clipRect, double zoomScale) const;

private:
    std::shared_ptr<MapPath> path_;
};
