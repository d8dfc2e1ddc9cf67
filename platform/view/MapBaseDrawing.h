#pragma once

#include <string>

namespace platform {

class GraphicsContext;
class MapView;

// The base map a map view draws under its overlays, made from the projection alone so that it needs
// no network and looks the same on every machine: a graticule of meridians and parallels with their
// degrees written at the view's edges, and a scale bar at the bottom left.

// The degrees between two neighbouring graticule lines for a span of `spanDegrees`: the largest of
// 10, 5, 2, 1, 0.5, ... 0.001 that still gives at least three lines across the span, so that three
// to eight lines cross it. Spans too wide or too narrow for that get 10 or 0.001.
double graticuleSpacingForSpan(double spanDegrees);

// A line's degrees as its label writes them, with as many decimals as the spacing needs:
// "35.70°N", "51.40°E", "5°S"; the equator and the meridians at 0 and 180 have no letter.
std::string latitudeLabel(double latitude, double spacing);
std::string longitudeLabel(double longitude, double spacing);

// The scale bar's length in metres for a bar at most `maxMeters` long: the longest of 1, 2, 5, 10,
// 20, 50, 100 ... metres that fits; 0 when not even a metre does.
double scaleBarLengthForMeters(double maxMeters);
// The bar's text: "50 m", "500 m", "1 km", "20 km".
std::string scaleBarText(double meters);

// Draws the graticule, its labels and (when the map view shows its scale) the scale bar of the
// map view's visible rectangle into its bounds.
void drawMapBase(const MapView& mapView, GraphicsContext& context);

} // namespace platform
