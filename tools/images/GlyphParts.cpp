/*
 * Draws the pieces that several glyphs share by building cairo paths and painting them with the
 * Shapes helpers. Solids are filled in the current source, and holes are made by the erase
 * helpers, which clear to transparency. Every piece ends in a fill or stroke, so no path is left
 * for the next call. Because erasing clears whatever is already on the surface, order matters: a
 * piece's cuts follow its own fill, and badgeDisc goes after the glyph it covers and before its
 * mark is cut.
 */
#include "tools/images/GlyphParts.h"

#include "tools/images/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace images {

namespace {

constexpr double kPi = std::numbers::pi;

// The ring of transparency left around a badge.
constexpr double kBadgeGap = 2.5;

} // namespace

// Band and chip are cleared after the fill, so they open through the card; the band spans 21% to
// 42% of the height, and the chip sits 12% in and 57% down.
void filledCard(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x, y, w, h, h * 0.14);
    cairo_fill(cr);
    // The band is a plain rectangle over the full width, so it also cuts through both rounded
    // sides.
    cairo_rectangle(cr, x, y + h * 0.21, w, h * 0.21);
    eraseFill(cr);
    roundedRectPath(cr, x + w * 0.12, y + h * 0.57, w * 0.21, h * 0.25, 1.5);
    eraseFill(cr);
}

// The clip is 30% of the width on both legs, a 45-degree corner; for w = 40 it is 12, and r =
// min(w, h) / 10.
void simOutline(cairo_t* cr, double x, double y, double w, double h) {
    const double r = std::min(w, h) * 0.1;
    const double clip = w * 0.3;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_line_to(cr, x + w - clip, y);
    cairo_line_to(cr, x + w, y + clip);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 0.5 * kPi);
    cairo_arc(cr, x + r, y + h - r, r, 0.5 * kPi, kPi);
    cairo_close_path(cr);
    strokeRound(cr, kGlyphStroke);
    // The chip: a rounded square split into four contacts.
    const double side = w * 0.5, cx = x + w / 2, cy = y + h * 0.62;
    // The chip is half the width square, centred 62% down; the two lines below split it into four
    // contacts.
    roundedRectPath(cr, cx - side / 2, cy - side / 2, side, side, 2);
    strokeRound(cr, 2.2);
    line(cr, cx - side / 2, cy, cx + side / 2, cy, 2.2);
    line(cr, cx, cy - side / 2, cx, cy + side / 2, 2.2);
}

void chequeOutline(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x, y, w, h, 3);
    strokeRound(cr, 2.5);
    line(cr, x + w * 0.12, y + h * 0.3, x + w * 0.52, y + h * 0.3, 2.5);
    line(cr, x + w * 0.12, y + h * 0.55, x + w * 0.4, y + h * 0.55, 2.5);
    line(cr, x + w * 0.55, y + h * 0.75, x + w * 0.86, y + h * 0.75, 2.5);
    roundedRectPath(cr, x + w * 0.64, y + h * 0.18, w * 0.24, h * 0.24, 1.5);
    strokeRound(cr, 2);
}

// The ring's radius is 62% of the coin's; its width is 16% of the radius but never under 1.5, so
// radius 8 gives 1.5 and radius 12 gives 1.92.
void coin(cairo_t* cr, double cx, double cy, double radius) {
    fillCircle(cr, cx, cy, radius);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.62, 0, 2 * kPi);
    eraseStroke(cr, std::max(1.5, radius * 0.16));
}

// d puts the handle on the ring at 45 degrees down-right; for radius 12 and stroke 3.5 it runs
// from 9.89 to 18.09 points off the centre on each axis, 5.25 wide.
void magnifier(cairo_t* cr, double cx, double cy, double radius, double stroke) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    strokeRound(cr, stroke);
    const double d = radius / std::numbers::sqrt2;
    line(cr, cx + d + stroke * 0.4, cy + d + stroke * 0.4, cx + d + radius * 0.8, cy + d + radius * 0.8,
         stroke * 1.5);
}

// Both strokes point back from the tip at angle + pi, 40 degrees either side; one path means one
// stroke with a round join at the tip.
void arrowHead(cairo_t* cr, double x, double y, double angle, double length, double stroke) {
    const double spread = 40 * kPi / 180;
    cairo_move_to(cr, x + length * std::cos(angle + kPi - spread),
                  y + length * std::sin(angle + kPi - spread));
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + length * std::cos(angle + kPi + spread),
                  y + length * std::sin(angle + kPi + spread));
    strokeRound(cr, stroke);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double headLength, double stroke) {
    line(cr, x0, y0, x1, y1, stroke);
    // The head takes the shaft's direction; for a zero-length arrow atan2 gives 0, so the head
    // points right.
    arrowHead(cr, x1, y1, std::atan2(y1 - y0, x1 - x0), headLength, stroke);
}

// The shackle's arc is centred `shackle` below `top`, so its crown touches `top`; the body fills
// the lower 58% of `h`.
void padlock(cairo_t* cr, double cx, double top, double w, double h) {
    const double shackle = w * 0.32;
    const double bodyTop = top + h * 0.42;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - shackle, bodyTop);
    cairo_line_to(cr, cx - shackle, top + shackle);
    cairo_arc(cr, cx, top + shackle, shackle, kPi, 2 * kPi);
    cairo_line_to(cr, cx + shackle, bodyTop);
    strokeRound(cr, kGlyphStroke + 0.5);
    roundedRectPath(cr, cx - w / 2, bodyTop, w, top + h - bodyTop, 3.5);
    cairo_fill(cr);
    const double holeY = bodyTop + (top + h - bodyTop) * 0.42;
    // The keyhole is a dot 42% down the body with a slot 30% of the body's height below it.
    eraseCircle(cr, cx, holeY, w * 0.09);
    cairo_move_to(cr, cx, holeY);
    cairo_line_to(cr, cx, holeY + (top + h - bodyTop) * 0.3);
    eraseStroke(cr, w * 0.08);
}

void badgeDisc(cairo_t* cr, double cx, double cy, double radius) {
    // Everything within 2.5 points of the badge is cleared first, then the badge is painted into
    // the hole.
    eraseCircle(cr, cx, cy, radius + kBadgeGap);
    fillCircle(cr, cx, cy, radius);
}

void cutPlus(cairo_t* cr, double cx, double cy, double half, double stroke) {
    cairo_move_to(cr, cx - half, cy);
    cairo_line_to(cr, cx + half, cy);
    cairo_move_to(cr, cx, cy - half);
    cairo_line_to(cr, cx, cy + half);
    eraseStroke(cr, stroke);
}

void cutClockHands(cairo_t* cr, double cx, double cy, double length, double stroke) {
    cairo_move_to(cr, cx, cy - length);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + length * 0.8, cy);
    eraseStroke(cr, stroke);
}

} // namespace images
