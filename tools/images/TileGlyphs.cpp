/*
 * Draws the main tiles' glyphs in white on the 70-point canvas, using kStroke for outlines.
 * Details are cut with the erase helpers after the solid they open into. Each function sets its
 * own source and leaves no path behind.
 */
#include "tools/images/TileGlyphs.h"

#include "tools/images/Shapes.h"

#include <cmath>
#include <numbers>

namespace images {

namespace {

constexpr double kStroke = 3;

} // namespace

void drawBankGlyph(cairo_t* cr) {
    setWhite(cr);
    // Roof with a round window cut out of it.
    cairo_move_to(cr, 35, 15);
    cairo_line_to(cr, 55, 27);
    cairo_line_to(cr, 15, 27);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The fill before this left no current point, so the arc starts without a joining line even
    // without a new sub-path.
    cairo_arc(cr, 35, 22.5, 2.5, 0, 2 * std::numbers::pi);
    eraseFill(cr);
    // Four columns on a two-step base.
    for (int i = 0; i < 4; ++i) {
        // Columns at x 19, 28, 37 and 46, each 5 wide with 4-point gaps, inside the roof's span of
        // 15 to 55.
        roundedRectPath(cr, 19 + i * 9, 30, 5, 15, 1);
        cairo_fill(cr);
    }
    roundedRectPath(cr, 17, 47, 36, 3, 1);
    cairo_fill(cr);
    // The lower step is 42 wide against the upper step's 36, for a stepped base.
    roundedRectPath(cr, 14, 51.5, 42, 3.5, 1);
    cairo_fill(cr);
}

void drawCardGlyph(cairo_t* cr) {
    setWhite(cr);
    roundedRectPath(cr, 14, 21, 42, 28, 4);
    cairo_fill(cr);
    // The band, the chip and then a line of digits are cleared from the card in turn.
    cairo_rectangle(cr, 14, 27, 42, 6);
    eraseFill(cr);
    roundedRectPath(cr, 19, 37, 9, 7, 1.5);
    eraseFill(cr);
    cairo_move_to(cr, 33, 42);
    cairo_line_to(cr, 50, 42);
    eraseStroke(cr, 2);
}

void drawChequeGlyph(cairo_t* cr) {
    setWhite(cr);
    roundedRectPath(cr, 13, 21, 44, 28, 3);
    strokeRound(cr, 2.5);
    line(cr, 18, 28, 36, 28, 2.5);
    line(cr, 18, 34, 30, 34, 2.5);
    roundedRectPath(cr, 41, 25, 11, 7, 1.5);
    strokeRound(cr, 2);
    // The signature.
    cairo_move_to(cr, 34, 44);
    // The signature is three joined cubic curves from x 34 to 53.
    cairo_curve_to(cr, 37, 37, 40, 37, 40, 43);
    cairo_curve_to(cr, 40, 47, 44, 39, 46, 41);
    cairo_curve_to(cr, 48, 43, 50, 43, 53, 41);
    strokeRound(cr, 2);
}

void drawMoreGlyph(cairo_t* cr) {
    setWhite(cr);
    roundedRectPath(cr, 18, 18, 15, 15, 3.5);
    cairo_fill(cr);
    roundedRectPath(cr, 37, 18, 15, 15, 3.5);
    cairo_fill(cr);
    roundedRectPath(cr, 18, 37, 15, 15, 3.5);
    cairo_fill(cr);
    // The plus is centred in the empty fourth cell, 37 to 52 on each axis.
    line(cr, 44.5, 39, 44.5, 50, kStroke);
    line(cr, 39, 44.5, 50, 44.5, kStroke);
}

void drawEnvelopeGlyph(cairo_t* cr) {
    setWhite(cr);
    roundedRectPath(cr, 15, 23, 40, 26, 3);
    strokeRound(cr, kStroke);
    cairo_move_to(cr, 17, 26);
    cairo_line_to(cr, 35, 39);
    cairo_line_to(cr, 53, 26);
    strokeRound(cr, kStroke);
}

void drawAccountsGlyph(cairo_t* cr) {
    setWhite(cr);
    fillCircle(cr, 27, 28, 6.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 27, 50, 12, std::numbers::pi, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_fill(cr);
    line(cr, 43, 27, 54, 27, kStroke);
    line(cr, 43, 35, 54, 35, kStroke);
    line(cr, 43, 43, 50, 43, kStroke);
}

void drawGearGlyph(cairo_t* cr) {
    setWhite(cr);
    const double cx = 35, cy = 35;
    fillCircle(cr, cx, cy, 12.5);
    // Eight teeth, one every pi / 4. Each spans 9 to 18 from the centre, overlapping the 12.5
    // disc. Save and restore stop the rotations from adding up.
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * std::numbers::pi / 4);
        roundedRectPath(cr, -3.5, -18, 7, 9, 1.5);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The hole is cut last, so it also clears any overlap of the teeth near the centre.
    cairo_arc(cr, cx, cy, 5.5, 0, 2 * std::numbers::pi);
    eraseFill(cr);
}

} // namespace images
