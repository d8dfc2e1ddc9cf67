/*
 * Draws the white glyphs of the cheque tiles on the 70-point tile canvas. Three of them start from
 * the shared cheque outline and add a coin, a magnifier or an arrow below it. The date glyph
 * builds a calendar page from rounded rectangles.
 */
#include "tools/images/ChequeGlyphs.h"

#include "tools/images/GlyphParts.h"
#include "tools/images/Shapes.h"

namespace images {

void drawChequeAmountGlyph(cairo_t* cr) {
    setWhite(cr);
    chequeOutline(cr, 12, 15, 42, 27);
    eraseCircle(cr, 48, 47, 12.5);
    coin(cr, 48, 47, 10);
}

void drawChequeInquiryGlyph(cairo_t* cr) {
    setWhite(cr);
    chequeOutline(cr, 12, 15, 42, 27);
    eraseCircle(cr, 43, 44, 12);
    magnifier(cr, 43, 44, 7, kGlyphStroke);
}

void drawChequeDateGlyph(cairo_t* cr) {
    setWhite(cr);
    roundedRectPath(cr, 16, 19, 38, 36, 4);
    strokeRound(cr, kGlyphStroke);
    roundedRectPath(cr, 16, 19, 38, 9, 4);
    cairo_fill(cr);
    // The 9-high rounded band also rounds its lower corners; this plain strip from y 24 to 28
    // squares them off.
    cairo_rectangle(cr, 16, 24, 38, 4);
    cairo_fill(cr);
    // These are the two binder rings, standing above the page's top edge.
    line(cr, 26, 14, 26, 21, 3.5);
    line(cr, 44, 14, 44, 21, 3.5);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // One day, the cheque's, stands out larger.
            const double grow = row == 1 && column == 2 ? 1 : 0;
            roundedRectPath(cr, 21 + column * 7.6 - grow, 32 + row * 7 - grow, 4.4 + 2 * grow, 4 + 2 * grow,
                            1);
            cairo_fill(cr);
        }
    }
}

void drawChequeTransferGlyph(cairo_t* cr) {
    setWhite(cr);
    chequeOutline(cr, 14, 14, 42, 27);
    arrow(cr, 16, 51, 54, 51, 8, kGlyphStroke);
}

} // namespace images
