#pragma once

#include "platform/services/Location.h"
#include "platform/services/MapGeometry.h"

namespace platform {

// How far a region reaches, in degrees: the whole height (north to south) and width (west to east).
struct CoordinateSpan {
    double latitudeDelta = 0;
    double longitudeDelta = 0;
    bool operator==(const CoordinateSpan&) const = default;
};

// A part of the earth given by its centre and span: it reaches half the span each way.
struct CoordinateRegion {
    Coordinate center;
    CoordinateSpan span;
    bool operator==(const CoordinateRegion&) const = default;
};

// The region around `center` that is `latitudinalMeters` high along its meridian and
// `longitudinalMeters` wide along its parallel, measured on the WGS84 ellipsoid (see Geodesy.h).
CoordinateRegion regionWithDistance(Coordinate center, double latitudinalMeters, double longitudinalMeters);

// The map rectangle between the map points of the region's north-west and south-east corners.
MapRect mapRectForRegion(const CoordinateRegion& region);
// The region of a map rectangle: centred on the coordinate of the rectangle's middle, spanning the
// latitudes and longitudes of its corners. The Mercator scale grows towards the poles, so the middle
// of a tall rectangle lies north of the middle of its latitudes (south of it below the equator): the
// two conversions undo each other only for regions and rectangles centred on the equator.
CoordinateRegion regionForMapRect(const MapRect& rect);

} // namespace platform
