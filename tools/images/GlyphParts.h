#pragma once

#include <cairo.h>

namespace images {

// Pieces that several white glyphs share (cards, SIM cards, cheques, coins, arrows, badges). All of
// them paint in the current source, in points of the canvas; "cut" pieces erase to transparency so
// that the coloured well behind a glyph shows through.

// The glyphs' usual line width.
constexpr double kGlyphStroke = 3;

// A solid payment card with its magnetic band and chip cut out.
void filledCard(cairo_t* cr, double x, double y, double w, double h);
// A SIM card in outline: its top-right corner clipped, and a chip of four contacts.
void simOutline(cairo_t* cr, double x, double y, double w, double h);
// A cheque in outline: two lines of writing and the amount box.
void chequeOutline(cairo_t* cr, double x, double y, double w, double h);
// A solid coin with a ring cut into it.
void coin(cairo_t* cr, double cx, double cy, double radius);
// A magnifying glass: a ring and its handle running down to the right.
void magnifier(cairo_t* cr, double cx, double cy, double radius, double stroke);
// A straight arrow from (x0, y0) to its head at (x1, y1).
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double headLength, double stroke);
// The two strokes of an arrow head at (x, y), the arrow travelling in `angle` (radians).
void arrowHead(cairo_t* cr, double x, double y, double angle, double length, double stroke);
// A padlock: shackle and body, with the keyhole cut out; `w` wide, its top at `top`.
void padlock(cairo_t* cr, double cx, double top, double w, double h);

// A solid round badge over a glyph: what is already drawn is cut away in a ring around it first, so
// that the badge stands apart. Its own mark is then cut out of it (cutPlus, cutClockHands, ...).
void badgeDisc(cairo_t* cr, double cx, double cy, double radius);
// A plus, its arms `half` long.
void cutPlus(cairo_t* cr, double cx, double cy, double half, double stroke);
// Clock hands (twelve and three o'clock) cut out of a badge.
void cutClockHands(cairo_t* cr, double cx, double cy, double length, double stroke);

} // namespace images
