#include "tools/images/RowIcons.h"

#include "tools/images/Shapes.h"
#include "tools/images/TileGlyphs.h"

namespace images {

namespace {

// How much of the disc the tile glyph's canvas spans: the glyphs fill about 42 of its 70 points.
constexpr double kGlyphSpan = 31;

} // namespace

void drawRowIcon(cairo_t* cr, void (*glyph)(cairo_t*), RowIconTone tone) {
    const double middle = kRowIconSide / 2;
    if (tone == RowIconTone::Brand)
        setBrandBlue(cr);
    else
        setRGB255(cr, 212, 62, 55);
    fillCircle(cr, middle, middle, middle);
    // The glyph is drawn apart, so that what it erases opens onto the disc and not through it.
    cairo_push_group(cr);
    const double scale = kGlyphSpan / kTileSide;
    cairo_translate(cr, middle - kTileSide / 2 * scale, middle - kTileSide / 2 * scale);
    cairo_scale(cr, scale, scale);
    glyph(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void drawBarcodeIcon(cairo_t* cr) {
    setRGB255(cr, 60, 60, 66);
    // Widths in whole pixels, bar and gap taking turns, so that every edge is sharp at one pixel a
    // point.
    static constexpr int kWidths[] = {2, 1, 1, 1, 3, 1, 1, 2, 2, 1, 1, 1, 3, 2, 1, 1, 2};
    int x = 2;
    bool bar = true;
    for (const int width : kWidths) {
        if (bar) {
            cairo_rectangle(cr, x, 3, width, 14);
            cairo_fill(cr);
        }
        x += width;
        bar = !bar;
    }
}

} // namespace images
