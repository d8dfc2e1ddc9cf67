#pragma once

#include <cairo.h>

namespace images {

// White glyphs of the other services' tiles, the receipts' buttons and the branch finder's search
// button, on the tiles' 70 x 70 point canvas (kTileSide).

void drawExchangeGlyph(cairo_t* cr);    // exchange rates: two opposed arrows
void drawVersionGlyph(cairo_t* cr);     // the version check: a phone with an upward arrow
void drawLastMessageGlyph(cairo_t* cr); // the last reply: a speech bubble with a clock
void drawMapPinGlyph(cairo_t* cr);      // the branch finder: a map pin
void drawSearchGlyph(cairo_t* cr);      // a magnifying glass
void drawShareGlyph(cairo_t* cr);       // three joined nodes
void drawSmsGlyph(cairo_t* cr);         // a solid speech bubble with three dots
void drawQrCodeGlyph(cairo_t* cr);      // a square code: three finder marks and some modules
void drawSaveGlyph(cairo_t* cr);        // an arrow down into a tray

} // namespace images
