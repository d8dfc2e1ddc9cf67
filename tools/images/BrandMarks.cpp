#include "tools/images/BrandMarks.h"

#include "tools/images/BarIcons.h"
#include "tools/images/Shapes.h"

#include <numbers>

namespace images {

namespace {

constexpr double kSide = 120;
// The emblem's disc and the name's line below it.
constexpr double kEmblemY = 47, kEmblemRadius = 38;
constexpr double kNameY = 103;

} // namespace

void drawRovantaMark(cairo_t* cr) {
    setBrandBlue(cr);
    fillCircle(cr, kSide / 2, kEmblemY, kEmblemRadius);
    // The monogram of the bar's logo, grown from its 16-point disc to this one.
    cairo_save(cr);
    const double grow = kEmblemRadius / 16;
    cairo_translate(cr, kSide / 2 - 16.5 * grow, kEmblemY - 16.5 * grow);
    cairo_scale(cr, grow, grow);
    setWhite(cr);
    drawMonogram(cr);
    cairo_restore(cr);
    setBrandBlue(cr);
    showCentredText(cr, "Rovanta Bank", kSide / 2, kNameY, 17, kSide - 6);
}

void drawQuorbelMark(cairo_t* cr) {
    const double pi = std::numbers::pi;
    const double cx = kSide / 2, cy = kEmblemY;
    // A teal disc holding two interlaced rings, the lower one amber; its tail turns the whole into
    // a loose Q.
    setRGB255(cr, 0, 112, 110);
    fillCircle(cr, cx, cy, kEmblemRadius);
    setWhite(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 7, cy - 6, 15, 0, 2 * pi);
    strokeRound(cr, 6);
    setRGB255(cr, 242, 170, 48);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 7, cy + 6, 15, 0.75 * pi, 2.25 * pi);
    strokeRound(cr, 6);
    line(cr, cx + 19, cy + 18, cx + 27, cy + 26, 6);
    // The rings cross twice: the amber one lies on top at the lower left, the white one at the upper
    // right, so that they interlace.
    setWhite(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 7, cy - 6, 15, -0.5, 0.1);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    setRGB255(cr, 0, 112, 110);
    showCentredText(cr, "Quorbel", kSide / 2, kNameY, 20, kSide - 10);
}

void drawBankRowLogo(cairo_t* cr) {
    constexpr double side = 30;
    setBrandBlue(cr);
    fillCircle(cr, side / 2, side / 2, side / 2);
    // The bar logo's monogram (drawn for its 33-point disc), fitted to this one.
    cairo_save(cr);
    const double fit = side / 33;
    cairo_scale(cr, fit, fit);
    setWhite(cr);
    drawMonogram(cr);
    cairo_restore(cr);
}

} // namespace images
