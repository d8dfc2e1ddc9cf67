#include "platform/view/MapBaseDrawing.h"

#include "platform/services/MapProjection.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/MapView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace platform {

namespace {

constexpr double kSpacings[] = {10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001};
// A ratio a hair under a whole number (0.3 / 0.1) still counts as that number.
constexpr double kRatioSlack = 1e-9;

int decimalsForSpacing(double spacing) {
    if (spacing >= 1)
        return 0;
    return static_cast<int>(std::ceil(-std::log10(spacing) - kRatioSlack));
}

std::string degreeLabel(double degrees, double spacing, const char* positive, const char* negative,
                        bool letterless) {
    const int decimals = decimalsForSpacing(spacing);
    char number[32];
    std::snprintf(number, sizeof number, "%.*f", decimals, std::fabs(degrees));
    const bool zero = std::round(std::fabs(degrees) * std::pow(10, decimals)) == 0;
    const char* letter = zero || letterless ? "" : (degrees > 0 ? positive : negative);
    return std::string(number) + "°" + letter;
}

const ColorRef& lineColor() {
    static const ColorRef color = Color::rgb255(196, 192, 184);
    return color;
}

const ColorRef& inkColor() {
    static const ColorRef color = Color::rgb255(88, 88, 88);
    return color;
}

TextStyle labelStyle(TextAlignment alignment) {
    TextStyle style;
    style.font = Font::systemFontOfSize(10);
    style.color = inkColor();
    style.alignment = alignment;
    style.numberOfLines = 1;
    style.lineBreakMode = LineBreakMode::Clip;
    return style;
}

// Label boxes: wide enough for "179.999°W", as tall as one line of the label font.
constexpr double kLabelWidth = 80;
constexpr double kLabelHeight = 12;
constexpr double kLabelMargin = 3;

// The visible part of the world, in degrees.
struct VisibleDegrees {
    double north, south, west, east;
};

bool visibleDegrees(const MapRect& shown, VisibleDegrees& degrees) {
    const double top = std::clamp(shown.minY(), 0.0, MapWorldSize);
    const double bottom = std::clamp(shown.maxY(), 0.0, MapWorldSize);
    const double left = std::clamp(shown.minX(), 0.0, MapWorldSize);
    const double right = std::clamp(shown.maxX(), 0.0, MapWorldSize);
    if (bottom <= top || right <= left)
        return false;
    degrees.north = coordinateForMapPoint({left, top}).latitude;
    degrees.south = coordinateForMapPoint({left, bottom}).latitude;
    degrees.west = coordinateForMapPoint({left, top}).longitude;
    degrees.east = coordinateForMapPoint({right, top}).longitude;
    return true;
}

void drawGraticule(const MapView& map, GraphicsContext& context) {
    VisibleDegrees shown{};
    if (!visibleDegrees(map.visibleMapRect(), shown))
        return;
    const Rect bounds = map.bounds();
    const double latitudeSpacing = graticuleSpacingForSpan(shown.north - shown.south);
    const double longitudeSpacing = graticuleSpacingForSpan(shown.east - shown.west);
    // Whole multiples of the spacing, so that the lines sit on round degrees wherever the map is.
    const long firstParallel = static_cast<long>(std::ceil(shown.south / latitudeSpacing));
    const long lastParallel = static_cast<long>(std::floor(shown.north / latitudeSpacing));
    const long firstMeridian = static_cast<long>(std::ceil(shown.west / longitudeSpacing));
    const long lastMeridian = static_cast<long>(std::floor(shown.east / longitudeSpacing));

    context.beginPath();
    for (long k = firstParallel; k <= lastParallel; ++k) {
        const double y = map.pointForMapPoint(mapPointForCoordinate({k * latitudeSpacing, 0})).y;
        context.moveToPoint(bounds.minX(), y);
        context.addLineToPoint(bounds.maxX(), y);
    }
    for (long k = firstMeridian; k <= lastMeridian; ++k) {
        const double x = map.pointForMapPoint(mapPointForCoordinate({0, k * longitudeSpacing})).x;
        context.moveToPoint(x, bounds.minY());
        context.addLineToPoint(x, bounds.maxY());
    }
    context.setStrokeColor(lineColor());
    context.setLineWidth(1);
    context.strokePath();

    // Meridians are named along the top edge, right of their line; parallels along the right edge,
    // above theirs. Labels that would run into the other edge's labels are left out.
    const TextStyle meridianStyle = labelStyle(TextAlignment::Left);
    for (long k = firstMeridian; k <= lastMeridian; ++k) {
        const double longitude = k * longitudeSpacing;
        const double x = map.pointForMapPoint(mapPointForCoordinate({0, longitude})).x;
        if (x + kLabelMargin + kLabelWidth * 0.75 > bounds.maxX())
            continue;
        context.drawText(longitudeLabel(longitude, longitudeSpacing),
                         {x + kLabelMargin, bounds.minY() + kLabelMargin, kLabelWidth, kLabelHeight},
                         meridianStyle);
    }
    const TextStyle parallelStyle = labelStyle(TextAlignment::Right);
    for (long k = firstParallel; k <= lastParallel; ++k) {
        const double latitude = k * latitudeSpacing;
        const double y = map.pointForMapPoint(mapPointForCoordinate({latitude, 0})).y;
        const double top = y - kLabelHeight - 1;
        if (top < bounds.minY() + kLabelMargin + kLabelHeight)
            continue;
        context.drawText(latitudeLabel(latitude, latitudeSpacing),
                         {bounds.maxX() - kLabelMargin - kLabelWidth, top, kLabelWidth, kLabelHeight},
                         parallelStyle);
    }
}

void drawScaleBar(const MapView& map, GraphicsContext& context) {
    const Rect bounds = map.bounds();
    const double metersPerPoint =
        metersPerMapPointAtLatitude(map.centerCoordinate().latitude) / map.zoomScale();
    if (!(metersPerPoint > 0))
        return;
    const double meters = scaleBarLengthForMeters(bounds.width() / 4 * metersPerPoint);
    if (meters <= 0)
        return;
    const double width = meters / metersPerPoint;
    const double left = bounds.minX() + 10;
    const double baseline = bounds.maxY() - 10;
    const double tick = 5;

    Path bar;
    bar.moveTo({left, baseline - tick});
    bar.lineTo({left, baseline});
    bar.lineTo({left + width, baseline});
    bar.lineTo({left + width, baseline - tick});
    GraphicsStateSaver saved(context);
    context.setLineCap(LineCap::Round);
    context.setLineJoin(LineJoin::Round);
    // A white edge keeps the bar legible over lines and overlays.
    context.beginPath();
    context.addPath(bar);
    context.setStrokeColor(Color::rgba(1, 1, 1, 0.9));
    context.setLineWidth(4);
    context.strokePath();
    context.beginPath();
    context.addPath(bar);
    context.setStrokeColor(inkColor());
    context.setLineWidth(1.5);
    context.strokePath();
    context.drawText(
        scaleBarText(meters),
        {left + 2, baseline - tick - kLabelHeight - 1, std::max(width, kLabelWidth), kLabelHeight},
        labelStyle(TextAlignment::Left));
}

} // namespace

double graticuleSpacingForSpan(double spanDegrees) {
    for (const double spacing : kSpacings) {
        if (spanDegrees / spacing >= 3 - kRatioSlack)
            return spacing;
    }
    return kSpacings[std::size(kSpacings) - 1];
}

std::string latitudeLabel(double latitude, double spacing) {
    return degreeLabel(latitude, spacing, "N", "S", false);
}

std::string longitudeLabel(double longitude, double spacing) {
    const bool antimeridian = std::fabs(std::fabs(longitude) - 180) < spacing / 2;
    return degreeLabel(longitude, spacing, "E", "W", antimeridian);
}

double scaleBarLengthForMeters(double maxMeters) {
    if (!(maxMeters >= 1) || std::isinf(maxMeters))
        return 0;
    double decade = std::pow(10, std::floor(std::log10(maxMeters)));
    // log10 may land a hair off a whole power of ten.
    if (decade * 10 <= maxMeters)
        decade *= 10;
    else if (decade > maxMeters)
        decade /= 10;
    for (const double step : {5.0, 2.0, 1.0}) {
        if (step * decade <= maxMeters)
            return step * decade;
    }
    return decade;
}

std::string scaleBarText(double meters) {
    char text[32];
    if (meters < 1000)
        std::snprintf(text, sizeof text, "%.0f m", meters);
    else
        std::snprintf(text, sizeof text, "%.0f km", meters / 1000);
    return text;
}

void drawMapBase(const MapView& mapView, GraphicsContext& context) {
    if (mapView.zoomScale() <= 0 || mapView.bounds().size.width <= 0 || mapView.bounds().size.height <= 0)
        return;
    {
        GraphicsStateSaver saved(context);
        drawGraticule(mapView, context);
    }
    if (mapView.showsScale())
        drawScaleBar(mapView, context);
}

} // namespace platform
