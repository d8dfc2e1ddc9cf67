#pragma once

#include "platform/services/Location.h"
#include "platform/services/MapGeometry.h"

namespace platform {

// The flat map is the spherical ("Web") Mercator projection of the earth, the one web map tiles use:
// a square world MapWorldSize map points wide and high, longitude -180 at x = 0 and +180 at
// x = MapWorldSize, latitude +MapMaximumLatitude at y = 0 and -MapMaximumLatitude at y = MapWorldSize.
// 2^28 points make one point about 15 cm at the equator, and a 256-point tile at zoom level z covers
// 2^(28 - z) map points each way.
inline constexpr double MapWorldSize = 268435456.0;
// The latitude whose projection is the world's north edge (atan(sinh(pi)) in degrees).
inline constexpr double MapMaximumLatitude = 85.051128779806592;
// The radius of the sphere the projection uses: the WGS84 semi-major axis, in metres.
inline constexpr double MapSphereRadius = 6378137.0;

// The map point of a coordinate. Latitudes beyond +-MapMaximumLatitude are taken as that latitude,
// so the poles land on the world's edges; longitudes are not wrapped.
MapPoint mapPointForCoordinate(Coordinate coordinate);
// The coordinate of a map point; the inverse of mapPointForCoordinate within the world.
Coordinate coordinateForMapPoint(MapPoint point);

// The scale of the map at a latitude: metres of the ground in one map point along the parallel (the
// projection is conformal, so along the meridian too), and its inverse.
double metersPerMapPointAtLatitude(double latitude);
double mapPointsPerMeterAtLatitude(double latitude);

// Metres along the ground between the coordinates of two map points (geodesic, WGS84).
double metersBetweenMapPoints(MapPoint a, MapPoint b);

// How wide a road is drawn, in map points, at a zoom scale (screen points per map point). Roads
// are 1 screen point wide up to zoom level 13, one point wider each level after it, and 8 points
// from level 20 on, where the zoom scale is 1. A zoom scale that is not positive gives 0.
double roadWidthAtZoomScale(double zoomScale);

} // namespace platform
