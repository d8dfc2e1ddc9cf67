#pragma once

#include <cairo.h>

namespace images {

// White glyphs of the cheque tiles, on the tiles' 70 x 70 point canvas (kTileSide).

void drawChequeAmountGlyph(cairo_t* cr);   // a cheque with a coin
void drawChequeInquiryGlyph(cairo_t* cr);  // a cheque under a magnifying glass
void drawChequeDateGlyph(cairo_t* cr);     // a calendar page
void drawChequeTransferGlyph(cairo_t* cr); // a cheque handed on: a cheque over an arrow

} // namespace images
