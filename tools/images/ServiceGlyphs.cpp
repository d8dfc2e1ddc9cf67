/*
 * Draws the service glyphs in white on the 70-point tile canvas. Each function sets its own
 * source, builds its paths and paints them with the Shapes and GlyphParts helpers, leaving no path
 * behind. The last-message and SMS glyphs share the speech-bubble path: one strokes it, the other
 * fills it and cuts dots. Where a glyph cuts, the cut comes after the fill it opens into.
 */
#include "tools/images/ServiceGlyphs.h"

#include "tools/images/GlyphParts.h"
#include "tools/images/Shapes.h"

#include <numbers>

namespace images {

namespace {

// A speech bubble from (x, y), `w` by `h`, its tail at the lower left; the path only.
void bubblePath(cairo_t* cr, double x, double y, double w, double h) {
    // Corners have a fixed radius of 6. The tail leaves the bottom edge between 38% and 20% of the
    // width, and its point is 16% in and 8 points below, so the shape is h + 8 tall.
    const double r = 6;
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r, y + r, r, pi, 1.5 * pi);
    cairo_arc(cr, x + w - r, y + r, r, 1.5 * pi, 2 * pi);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 0.5 * pi);
    cairo_line_to(cr, x + w * 0.38, y + h);
    cairo_line_to(cr, x + w * 0.16, y + h + 8);
    cairo_line_to(cr, x + w * 0.2, y + h);
    cairo_arc(cr, x + r, y + h - r, r, 0.5 * pi, pi);
    cairo_close_path(cr);
}

} // namespace

void drawExchangeGlyph(cairo_t* cr) {
    setWhite(cr);
    // Two arrows 16 points apart, pointing opposite ways.
    arrow(cr, 16, 27, 54, 27, 9, kGlyphStroke);
    arrow(cr, 54, 43, 16, 43, 9, kGlyphStroke);
}

void drawVersionGlyph(cairo_t* cr) {
    setWhite(cr);
    roundedRectPath(cr, 22, 12, 26, 46, 5);
    strokeRound(cr, kGlyphStroke);
    line(cr, 31.5, 17.5, 38.5, 17.5, 2.2);
    fillCircle(cr, 35, 52, 2);
    // The arrow runs up inside the phone, from 43 to its head at 25.
    arrow(cr, 35, 43, 35, 25, 7, kGlyphStroke);
}

void drawLastMessageGlyph(cairo_t* cr) {
    setWhite(cr);
    bubblePath(cr, 13, 15, 40, 28);
    strokeRound(cr, kGlyphStroke);
    line(cr, 21, 25, 41, 25, kGlyphStroke);
    line(cr, 21, 32, 33, 32, kGlyphStroke);
    // The badge overlaps the bubble's corner; its cleared ring keeps the two apart.
    badgeDisc(cr, 49, 47, 10);
    cutClockHands(cr, 49, 47, 5.5, 2.2);
}

void drawMapPinGlyph(cairo_t* cr) {
    const double pi = std::numbers::pi;
    setWhite(cr);
    cairo_move_to(cr, 35, 57);
    // The path starts at the tip. The arc sweeps from lower left over the top to lower right, and
    // cairo's joining line and close_path draw the point.
    cairo_arc(cr, 35, 29, 15, 0.8 * pi, 2.2 * pi);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The hole is centred on the head's arc.
    eraseCircle(cr, 35, 29, 6);
}

void drawSearchGlyph(cairo_t* cr) {
    setWhite(cr);
    magnifier(cr, 31, 31, 12, 3.5);
}

void drawShareGlyph(cairo_t* cr) {
    setWhite(cr);
    // Lines go first so that the nodes cover their ends.
    line(cr, 24, 35, 46, 22, kGlyphStroke);
    line(cr, 24, 35, 46, 48, kGlyphStroke);
    fillCircle(cr, 24, 35, 6.5);
    fillCircle(cr, 46, 21, 6.5);
    fillCircle(cr, 46, 49, 6.5);
}

void drawSmsGlyph(cairo_t* cr) {
    setWhite(cr);
    bubblePath(cr, 14, 16, 42, 30);
    cairo_fill(cr);
    // Three dots at x 26, 35 and 44.
    for (int i = -1; i <= 1; ++i)
        eraseCircle(cr, 35 + i * 9, 31, 3);
}

void drawQrCodeGlyph(cairo_t* cr) {
    setWhite(cr);
    // The three finder marks: a ring with a solid square in it.
    const double finders[][2] = {{15, 15}, {41, 15}, {15, 41}};
    for (const auto& at : finders) {
        // The ring is inset by half its 2.5 width, so its outer edge fills a 14-point square at
        // the mark's corner.
        roundedRectPath(cr, at[0] + 1.25, at[1] + 1.25, 11.5, 11.5, 2);
        strokeRound(cr, 2.5);
        roundedRectPath(cr, at[0] + 4.5, at[1] + 4.5, 5, 5, 1);
        cairo_fill(cr);
    }
    // Modules of the lower right quarter, on a 4.5-point grid; 1 marks a filled module.
    static constexpr int kModules[3][3] = {{1, 0, 1}, {0, 1, 1}, {1, 1, 0}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (kModules[row][column] == 0)
                continue;
            // Modules are 4 points with half-point gaps, covering 42 to 55.5 on each axis.
            roundedRectPath(cr, 42 + column * 4.5, 42 + row * 4.5, 4, 4, 0.8);
            cairo_fill(cr);
        }
    }
    // Loose modules set by hand in the gaps between the finder marks and the lower-right quarter.
    roundedRectPath(cr, 31, 17, 4, 4, 0.8);
    cairo_fill(cr);
    roundedRectPath(cr, 31, 24, 4, 8, 0.8);
    cairo_fill(cr);
    roundedRectPath(cr, 17, 31, 8, 4, 0.8);
    cairo_fill(cr);
    roundedRectPath(cr, 31, 35.5, 4, 4, 0.8);
    cairo_fill(cr);
    roundedRectPath(cr, 35.5, 31, 4, 4, 0.8);
    cairo_fill(cr);
    roundedRectPath(cr, 31, 45, 4, 10, 0.8);
    cairo_fill(cr);
}

void drawSaveGlyph(cairo_t* cr) {
    setWhite(cr);
    cairo_move_to(cr, 16, 40);
    cairo_line_to(cr, 16, 54);
    cairo_line_to(cr, 54, 54);
    cairo_line_to(cr, 54, 40);
    strokeRound(cr, kGlyphStroke);
    // The arrow's head ends at 43, inside the tray, which spans 40 to 54.
    arrow(cr, 35, 14, 35, 43, 9, kGlyphStroke);
}

} // namespace images
