/*
 * Draws the small icons of the navigation bar and drop-down menu, each in the point coordinates of
 * its own canvas. Every function but drawMonogram sets its own colour; drawMonogram draws in
 * whatever source the caller has set. That is why drawLogo paints its white disc and then switches
 * to brand blue before calling it.
 */
#include "tools/images/BarIcons.h"

#include "tools/images/Shapes.h"

#include <numbers>

namespace images {

void drawMonogram(cairo_t* cr) {
    const double pi = std::numbers::pi;
    // An R: stem, bowl and leg in one stroke, with a dot for an accent.
    cairo_move_to(cr, 12, 25);
    cairo_line_to(cr, 12, 8.5);
    cairo_line_to(cr, 17.5, 8.5);
    // The bowl runs from the top (17.5, 8.5) round the right to (17.5, 17.5); the next line
    // returns it to the stem.
    cairo_arc(cr, 17.5, 13, 4.5, -pi / 2, pi / 2);
    cairo_line_to(cr, 12, 17.5);
    // The leg starts a separate sub-path, so it is not joined to the bowl, yet the same stroke
    // draws it.
    cairo_move_to(cr, 16.5, 17.5);
    cairo_line_to(cr, 22, 25);
    strokeRound(cr, 2.8);
    fillCircle(cr, 24.5, 9.5, 1.6);
}

void drawLogo(cairo_t* cr) {
    setWhite(cr);
    fillCircle(cr, 16.5, 16.5, 16);
    setBrandBlue(cr);
    drawMonogram(cr);
}

void drawMenuIcon(cairo_t* cr) {
    setWhite(cr);
    for (int i = 0; i < 3; ++i)
        line(cr, 4, 13.5 + i * 6.5, 22, 13.5 + i * 6.5, 2.6);
}

void drawHelpIcon(cairo_t* cr) {
    const double pi = std::numbers::pi;
    setWhite(cr);
    cairo_arc(cr, 13, 20, 10, 0, 2 * pi);
    strokeRound(cr, 2);
    // The hook runs from the left over the top to past the right (2.3π), then drops straight to
    // the stem.
    cairo_arc(cr, 13, 16.8, 3.6, pi, 2.3 * pi);
    cairo_line_to(cr, 13, 21.5);
    cairo_line_to(cr, 13, 22.2);
    strokeRound(cr, 2.2);
    fillCircle(cr, 13, 25.6, 1.4);
}

void drawBackIcon(cairo_t* cr) {
    setWhite(cr);
    cairo_move_to(cr, 10.5, 3);
    cairo_line_to(cr, 3, 11);
    cairo_line_to(cr, 10.5, 19);
    strokeRound(cr, 3);
}

void drawMenuEntryIcon(cairo_t* cr) {
    setWhite(cr);
    cairo_arc(cr, 7.5, 7.5, 6.4, 0, 2 * std::numbers::pi);
    strokeRound(cr, 1.4);
    line(cr, 7.5, 4.2, 7.5, 8.4, 1.7);
    fillCircle(cr, 7.5, 10.9, 1);
}

} // namespace images
