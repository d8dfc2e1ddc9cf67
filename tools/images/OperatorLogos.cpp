/*
 * Paints one operator mark on its 50-point canvas: a square inset one point each side with
 * 10-point corners, then one ink colour, chosen by darkInk, for both the signal and the name.
 */
#include "tools/images/OperatorLogos.h"

#include "tools/images/Shapes.h"

#include <initializer_list>
#include <numbers>

namespace images {

namespace {

constexpr double kSide = 50;

} // namespace

void drawOperatorLogo(cairo_t* cr, const char* name, OperatorColours colours) {
    const double pi = std::numbers::pi;
    setRGB255(cr, colours.red, colours.green, colours.blue);
    roundedRectPath(cr, 1, 1, kSide - 2, kSide - 2, 10);
    cairo_fill(cr);
    if (colours.darkInk)
        setRGB255(cr, 40, 40, 44);
    else
        setWhite(cr);
    // The signal: a dot with two waves rising from it.
    const double cx = kSide / 2, cy = 25;
    fillCircle(cr, cx, cy, 2.4);
    for (const double radius : {6.5, 11.5}) {
        cairo_new_sub_path(cr);
        // From 1.25 pi to 1.75 pi is the quarter circle straight above the dot, since y grows
        // downwards.
        cairo_arc(cr, cx, cy, radius, 1.25 * pi, 1.75 * pi);
        strokeRound(cr, 2.4);
    }
    showCentredText(cr, name, cx, 36.5, 10.5, kSide - 10);
}

} // namespace images
