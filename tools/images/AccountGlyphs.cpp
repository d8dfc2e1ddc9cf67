#include "tools/images/AccountGlyphs.h"

#include "tools/images/GlyphParts.h"
#include "tools/images/Shapes.h"

#include <numbers>

namespace images {

namespace {

// A receipt in outline from `left` to `right`: a straight top and a zig-zag bottom, with lines of
// print.
void receipt(cairo_t* cr, double left, double right, double top, double bottom) {
    const int teeth = 5;
    const double step = (right - left) / teeth;
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, right, top);
    cairo_line_to(cr, right, bottom);
    for (int i = 0; i < teeth; ++i) {
        cairo_line_to(cr, right - (i + 0.5) * step, bottom - 4);
        cairo_line_to(cr, right - (i + 1) * step, bottom);
    }
    cairo_close_path(cr);
    strokeRound(cr, kGlyphStroke);
    const double inset = (right - left) * 0.22;
    line(cr, left + inset, top + 9, right - inset, top + 9, kGlyphStroke);
    line(cr, left + inset, top + 16, right - inset, top + 16, kGlyphStroke);
    line(cr, left + inset, top + 23, right - inset - 6, top + 23, kGlyphStroke);
}

} // namespace

void drawAccountListGlyph(cairo_t* cr) {
    setWhite(cr);
    roundedRectPath(cr, 19, 14, 32, 42, 4);
    strokeRound(cr, kGlyphStroke);
    for (int i = 0; i < 3; ++i) {
        const double y = 25 + i * 10;
        fillCircle(cr, 27, y, 2.3);
        line(cr, 32, y, 44, y, kGlyphStroke);
    }
}

void drawAccountBalanceGlyph(cairo_t* cr) {
    setWhite(cr);
    // Coins seen edge-on, each a pill with a hairline of well between it and the next.
    for (int i = 0; i < 4; ++i) {
        roundedRectPath(cr, 15 + (i % 2), 50 - i * 7.5, 26, 6.5, 3.25);
        cairo_fill(cr);
    }
    badgeDisc(cr, 45, 32, 12);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 45, 32, 7.5, 0, 2 * std::numbers::pi);
    eraseStroke(cr, 2);
}

void drawKeyGlyph(cairo_t* cr) {
    setWhite(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 24, 35, 9, 0, 2 * std::numbers::pi);
    strokeRound(cr, 3.5);
    fillCircle(cr, 21, 35, 2.2);
    line(cr, 33, 35, 55, 35, 3.5);
    line(cr, 47, 35, 47, 42, 3.5);
    line(cr, 53, 35, 53, 41, 3.5);
}

void drawPadlockGlyph(cairo_t* cr) {
    setWhite(cr);
    padlock(cr, 35, 13, 30, 43);
}

void drawTransferGlyph(cairo_t* cr) {
    setWhite(cr);
    // A coin on its way to the right: speed lines trail it, an arrow leads it.
    coin(cr, 42, 42, 12);
    line(cr, 15, 36, 25, 36, kGlyphStroke);
    line(cr, 19, 43, 26, 43, kGlyphStroke);
    line(cr, 15, 50, 25, 50, kGlyphStroke);
    arrow(cr, 20, 20, 52, 20, 7, kGlyphStroke);
}

void drawCalculatorGlyph(cairo_t* cr) {
    setWhite(cr);
    roundedRectPath(cr, 20, 13, 30, 44, 4);
    strokeRound(cr, kGlyphStroke);
    roundedRectPath(cr, 25, 18, 20, 8, 1.5);
    cairo_fill(cr);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            roundedRectPath(cr, 25 + column * 7.5, 31 + row * 7.5, 5, 5, 1);
            cairo_fill(cr);
        }
    }
}

void drawLoanGlyph(cairo_t* cr) {
    setWhite(cr);
    // The gathered top, its tie and the round body, a hairline of well between them.
    cairo_move_to(cr, 26, 14);
    cairo_line_to(cr, 44, 14);
    cairo_line_to(cr, 39.5, 23);
    cairo_line_to(cr, 30.5, 23);
    cairo_close_path(cr);
    cairo_fill(cr);
    roundedRectPath(cr, 28, 24.5, 14, 3.5, 1.75);
    cairo_fill(cr);
    fillCircle(cr, 35, 43, 14);
    // The percent sign.
    eraseCircle(cr, 30, 38, 2.6);
    eraseCircle(cr, 40, 49, 2.6);
    cairo_move_to(cr, 40, 36.5);
    cairo_line_to(cr, 30, 50.5);
    eraseStroke(cr, 2.4);
}

void drawBillGlyph(cairo_t* cr) {
    setWhite(cr);
    receipt(cr, 21, 49, 14, 56);
}

void drawBillPaymentGlyph(cairo_t* cr) {
    setWhite(cr);
    receipt(cr, 16, 44, 13, 55);
    badgeDisc(cr, 48, 47, 10);
    cairo_move_to(cr, 43.5, 47.5);
    cairo_line_to(cr, 46.8, 50.8);
    cairo_line_to(cr, 52.8, 43.8);
    eraseStroke(cr, 2.6);
}

} // namespace images
