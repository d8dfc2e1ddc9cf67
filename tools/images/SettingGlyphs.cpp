/*
 * Draws the settings rows' glyphs in white on the 70-point canvas, with kRowStroke outlines and
 * thinner inner lines. Each function sets its own source and leaves no path. The person-minus
 * glyph clears a ring with badgeDisc before it erases its minus.
 */
#include "tools/images/SettingGlyphs.h"

#include "tools/images/GlyphParts.h"
#include "tools/images/Shapes.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace images {

namespace {

// The row glyphs are seen at less than half their drawn size, so their lines are heavier.
constexpr double kRowStroke = 4.5;
constexpr double kPi = std::numbers::pi;

} // namespace

void drawSpeakerGlyph(cairo_t* cr) {
    setWhite(cr);
    cairo_move_to(cr, 14, 28);
    cairo_line_to(cr, 22, 28);
    cairo_line_to(cr, 34, 17);
    cairo_line_to(cr, 34, 53);
    cairo_line_to(cr, 22, 42);
    cairo_line_to(cr, 14, 42);
    cairo_close_path(cr);
    // The round join is set before fill_preserve, which keeps the path for the 2-point stroke that
    // rounds the cone's corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (const double radius : {9.0, 18.0}) {
        cairo_new_sub_path(cr);
        // Arcs of plus or minus 0.27 pi about a point just right of the cone's tip at x 34.
        cairo_arc(cr, 36, 35, radius, -0.27 * kPi, 0.27 * kPi);
        strokeRound(cr, kRowStroke);
    }
}

void drawGlobeGlyph(cairo_t* cr) {
    setWhite(cr);
    const double cx = 35, cy = 35, r = 20;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    strokeRound(cr, kRowStroke);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The ellipse is built under the 0.45 x-scale, and the scale is undone before stroking, so the
    // meridian's line width stays even.
    cairo_scale(cr, 0.45, 1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    strokeRound(cr, kRowStroke - 1);
    line(cr, cx - r, cy, cx + r, cy, kRowStroke - 1);
    // This is the half chord 10 points off the equator: sqrt(400 - 100), about 17.32, so the two
    // latitude lines end on the ring.
    const double half = std::sqrt(r * r - 10.0 * 10.0);
    line(cr, cx - half, cy - 10, cx + half, cy - 10, kRowStroke - 1.5);
    line(cr, cx - half, cy + 10, cx + half, cy + 10, kRowStroke - 1.5);
}

void drawResetGlyph(cairo_t* cr) {
    setWhite(cr);
    // Nearly a full turn clockwise from just right of the top; the head comes back to the start.
    const double cx = 35, cy = 36, r = 17;
    // The arc starts 0.55 rad clockwise of the top and ends 0.3 rad before it, a gap of 0.85 rad.
    const double from = -0.5 * kPi + 0.55, to = 1.5 * kPi - 0.3;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
    strokeRound(cr, kRowStroke);
    // With y growing downwards, the tangent of a clockwise arc at `to` is to + pi / 2, so the head
    // points the way the arc travels.
    arrowHead(cr, cx + r * std::cos(to), cy + r * std::sin(to), to + kPi / 2, 10, kRowStroke);
    fillCircle(cr, cx, cy, 4);
}

void drawTrashGlyph(cairo_t* cr) {
    setWhite(cr);
    line(cr, 16, 20, 54, 20, kRowStroke);
    cairo_move_to(cr, 28, 19);
    cairo_line_to(cr, 29, 13);
    cairo_line_to(cr, 41, 13);
    cairo_line_to(cr, 42, 19);
    strokeRound(cr, kRowStroke - 1);
    cairo_move_to(cr, 21, 26);
    cairo_line_to(cr, 24, 56);
    cairo_line_to(cr, 46, 56);
    cairo_line_to(cr, 49, 26);
    strokeRound(cr, kRowStroke);
    for (const double x : {30.0, 35.0, 40.0})
        line(cr, x, 31, x, 50, kRowStroke - 1.5);
}

void drawPersonMinusGlyph(cairo_t* cr) {
    setWhite(cr);
    fillCircle(cr, 29, 25, 9);
    cairo_new_sub_path(cr);
    // The shoulders are a half disc of radius 17, their top at y 40.
    cairo_arc(cr, 29, 57, 17, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_fill(cr);
    badgeDisc(cr, 48, 44, 10);
    // An 11-point minus inside the 10-radius badge.
    cairo_move_to(cr, 42.5, 44);
    cairo_line_to(cr, 53.5, 44);
    eraseStroke(cr, 3.5);
}

void drawPlusGlyph(cairo_t* cr) {
    setWhite(cr);
    line(cr, 35, 17, 35, 53, 6);
    line(cr, 17, 35, 53, 35, 6);
}

} // namespace images
