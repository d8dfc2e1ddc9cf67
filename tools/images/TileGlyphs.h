#pragma once

#include <cairo.h>

namespace images {

// The glyphs of the menu tiles: white shapes on transparency, drawn on a 70 x 70 point canvas, the
// size of the round, coloured well that shows them (the tile's colour is the theme's).
constexpr double kTileSide = 70;

void drawBankGlyph(cairo_t* cr);     // account services: a bank building
void drawCardGlyph(cairo_t* cr);     // card services: a payment card
void drawChequeGlyph(cairo_t* cr);   // cheque services: a cheque with a signature
void drawMoreGlyph(cairo_t* cr);     // other services: four squares, one a plus
void drawEnvelopeGlyph(cairo_t* cr); // inbox: an envelope
void drawAccountsGlyph(cairo_t* cr); // account management: a person beside a list
void drawGearGlyph(cairo_t* cr);     // settings: a gear

} // namespace images
