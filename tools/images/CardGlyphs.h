#pragma once

#include <cairo.h>

namespace images {

// White glyphs of the card and SIM-charge tiles, on the tiles' 70 x 70 point canvas (kTileSide).

void drawCardStatementGlyph(cairo_t* cr); // a card before a statement sheet
void drawCardBalanceGlyph(cairo_t* cr);   // a card with a coin
void drawCardRelationGlyph(cairo_t* cr);  // a card with a chain link (its linked accounts)
void drawMissingCardGlyph(cairo_t* cr);   // a card with a question mark
void drawSimChargeGlyph(cairo_t* cr);     // a SIM card with a lightning bolt
void drawNewSimGlyph(cairo_t* cr);        // a SIM card with a plus
void drawLastChargeGlyph(cairo_t* cr);    // a SIM card with a clock

} // namespace images
