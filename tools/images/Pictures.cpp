#include "tools/images/Pictures.h"

#include "tools/images/Shapes.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace images {

namespace {

// A curved white arrow from the tail to the head, its head opening along the last control point.
void curvedArrow(cairo_t* cr, double tx, double ty, double c1x, double c1y, double c2x, double c2y, double hx,
                 double hy, double headLength) {
    setWhite(cr);
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, hx, hy);
    strokeRound(cr, 3);
    // The head's two strokes at 35 degrees either side of the curve's last direction.
    const double dx = hx - c2x, dy = hy - c2y;
    const double angle = std::atan2(dy, dx);
    const double spread = 35 * std::numbers::pi / 180;
    for (const double side : {-1.0, 1.0}) {
        const double a = angle + std::numbers::pi + side * spread;
        line(cr, hx, hy, hx + headLength * std::cos(a), hy + headLength * std::sin(a), 3);
    }
}

} // namespace

void drawBackground(cairo_t* cr, double width, double height) {
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(wash, 0, 232 / 255.0, 234 / 255.0, 250 / 255.0);
    cairo_pattern_add_color_stop_rgb(wash, 1, 246 / 255.0, 246 / 255.0, 251 / 255.0);
    cairo_set_source(cr, wash);
    cairo_paint(cr);
    cairo_pattern_destroy(wash);
    // Large, faint discs of the bank's blue, cut by the edges.
    setBrandBlue(cr, 0.06);
    fillCircle(cr, width * 0.95, height * 0.08, width * 0.55);
    setBrandBlue(cr, 0.045);
    fillCircle(cr, width * 0.05, height * 0.62, width * 0.62);
    setBrandBlue(cr, 0.035);
    fillCircle(cr, width * 0.85, height * 1.0, width * 0.45);
}

void drawHelpArrow(cairo_t* cr) {
    curvedArrow(cr, 8, 86, 10, 52, 46, 50, 46, 8, 11);
}

void drawMenuArrow(cairo_t* cr) {
    curvedArrow(cr, 6, 66, 28, 66, 70, 48, 82, 8, 11);
}

void drawSwatch(cairo_t* cr, int r, int g, int b, double side) {
    setRGB255(cr, r, g, b);
    cairo_rectangle(cr, 0, 0, side, side);
    cairo_fill(cr);
}

void drawFingerprint(cairo_t* cr) {
    const double pi = std::numbers::pi;
    const double cx = 40, cy = 44;
    setWhite(cr);
    // Ridges: arcs about one centre, each open at the bottom by a different amount.
    struct Ridge {
        double radius, from, to;
    };
    const Ridge ridges[] = {
        {4, 0.9 * pi, 2.1 * pi},   {9, 0.8 * pi, 2.25 * pi},   {14, 0.85 * pi, 2.2 * pi},
        {19, 0.95 * pi, 2.1 * pi}, {24, 1.05 * pi, 1.95 * pi}, {29, 1.15 * pi, 1.85 * pi},
    };
    for (const auto& ridge : ridges) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, ridge.radius, ridge.from, ridge.to);
        strokeRound(cr, 2.6);
    }
    line(cr, cx - 4, cy + 1, cx - 3, cy + 14, 2.6);
    line(cr, cx + 9, cy + 2, cx + 7, cy + 20, 2.6);
}

void drawSimCard(cairo_t* cr) {
    setWhite(cr);
    // The body with its clipped corner.
    cairo_move_to(cr, 6, 10);
    cairo_arc(cr, 10, 10, 4, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_line_to(cr, 40, 6);
    cairo_line_to(cr, 54, 20);
    cairo_arc(cr, 50, 66, 4, 0, 0.5 * std::numbers::pi);
    cairo_arc(cr, 10, 66, 4, 0.5 * std::numbers::pi, std::numbers::pi);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The chip's contacts, cut through so the shape shows them in any colour.
    roundedRectPath(cr, 16, 32, 28, 26, 3);
    eraseStroke(cr, 2.4);
    cairo_move_to(cr, 16, 45);
    cairo_line_to(cr, 44, 45);
    cairo_move_to(cr, 30, 32);
    cairo_line_to(cr, 30, 58);
    eraseStroke(cr, 2.4);
}

} // namespace images
