#include "platform/view/MapBaseDrawing.h"

#include "platform/services/MapProjection.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/MapView.h"
#include "platform/view/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Beyond 10 degrees the steps go on to 20 and then divide the circle (45, 90), so that a map of the
// whole world shows a few lines rather than dozens.
constexpr double kSpacings[] = {90,  45,  20,   10,   5,    2,     1,     0.5,
                                0.2, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001};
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

// Label boxes: as wide as their text, as tall as one line of the label font, kept apart by a gap.
constexpr double kLabelHeight = 12;
constexpr double kLabelMargin = 3;
constexpr double kLabelGap = 6;
// The scale bar's text box is at least this wide; the bar's ends rise by a tick.
constexpr double kScaleTextWidth = 80;
constexpr double kScaleTick = 5;

// The boxes of the texts placed so far: a label that would touch one is left out, so that no two
// texts of the map are ever drawn over each other, at any zoom.
class PlacedTexts {
public:
    void add(Rect box) { boxes_.push_back(box); }
    bool hasRoomFor(Rect box) const {
        const Rect apart = box.insetBy(-kLabelGap / 2, -kLabelGap / 2);
        return std::none_of(boxes_.begin(), boxes_.end(), [&apart](const Rect& placed) {
            return placed.insetBy(-kLabelGap / 2, -kLabelGap / 2).intersects(apart);
        });
    }

private:
    std::vector<Rect> boxes_;
};

double labelWidth(const std::string& text) {
    // A point of room keeps the clipped text whole however the measure rounds.
    return TextMetrics::shared().measure(text, labelStyle(TextAlignment::Left).font, 0, 1).width + 1;
}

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

void drawGraticule(const MapView& map, GraphicsContext& context, PlacedTexts& placed) {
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
    // above theirs. A label that would leave the map or touch another text is left out: where the lines
    // stand closer than their labels are wide, every second or third line keeps its name.
    const auto place = [&](const std::string& text, Rect box, TextAlignment alignment) {
        const bool inside = box.minX() >= bounds.minX() && box.maxX() <= bounds.maxX() &&
                            box.minY() >= bounds.minY() && box.maxY() <= bounds.maxY();
        if (!inside || !placed.hasRoomFor(box))
            return;
        placed.add(box);
        context.drawText(text, box, labelStyle(alignment));
    };
    for (long k = firstMeridian; k <= lastMeridian; ++k) {
        const double longitude = k * longitudeSpacing;
        const double x = map.pointForMapPoint(mapPointForCoordinate({0, longitude})).x;
        const std::string text = longitudeLabel(longitude, longitudeSpacing);
        place(text, {x + kLabelMargin, bounds.minY() + kLabelMargin, labelWidth(text), kLabelHeight},
              TextAlignment::Left);
    }
    for (long k = firstParallel; k <= lastParallel; ++k) {
        const double latitude = k * latitudeSpacing;
        const double y = map.pointForMapPoint(mapPointForCoordinate({latitude, 0})).y;
        const std::string text = latitudeLabel(latitude, latitudeSpacing);
        const double width = labelWidth(text);
        place(text, {bounds.maxX() - kLabelMargin - width, y - kLabelHeight - 1, width, kLabelHeight},
              TextAlignment::Right);
    }
}

struct ScaleBar {
    double meters;
    double left, baseline, width;
    Rect textBox;
};

std::optional<ScaleBar> scaleBarOf(const MapView& map) {
    const Rect bounds = map.bounds();
    const double metersPerPoint =
        metersPerMapPointAtLatitude(map.centerCoordinate().latitude) / map.zoomScale();
    if (!(metersPerPoint > 0))
        return std::nullopt;
    const double meters = scaleBarLengthForMeters(bounds.width() / 4 * metersPerPoint);
    if (meters <= 0)
        return std::nullopt;
    ScaleBar bar{meters, bounds.minX() + 10, bounds.maxY() - 10, meters / metersPerPoint, {}};
    bar.textBox = {bar.left + 2, bar.baseline - kScaleTick - kLabelHeight - 1,
                   std::max(bar.width, kScaleTextWidth), kLabelHeight};
    return bar;
}

void drawScaleBar(const ScaleBar& scale, GraphicsContext& context) {
    const double left = scale.left;
    const double baseline = scale.baseline;
    const double width = scale.width;
    const double tick = kScaleTick;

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
    context.drawText(scaleBarText(scale.meters), scale.textBox, labelStyle(TextAlignment::Left));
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
    // The scale bar's text is placed first, so that the degree labels keep clear of it; the bar is
    // drawn last, over the lines.
    const auto scale = mapView.showsScale() ? scaleBarOf(mapView) : std::nullopt;
    PlacedTexts placed;
    if (scale)
        placed.add(scale->textBox);
    {
        GraphicsStateSaver saved(context);
        drawGraticule(mapView, context, placed);
    }
    if (scale)
        drawScaleBar(*scale, context);
}

} // namespace platform
