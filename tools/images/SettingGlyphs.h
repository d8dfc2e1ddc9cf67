#pragma once

#include <cairo.h>

namespace images {

// White glyphs of the settings list's rows and the saved entries' add row, on the tiles' 70 x 70
// point canvas (kTileSide); RowIcons sets them on a coloured disc.

void drawSpeakerGlyph(cairo_t* cr);     // the tap sound: a speaker with two waves
void drawGlobeGlyph(cairo_t* cr);       // the language: a globe
void drawResetGlyph(cairo_t* cr);       // the default settings: an arrow turning back on itself
void drawTrashGlyph(cairo_t* cr);       // erasing: a bin
void drawPersonMinusGlyph(cairo_t* cr); // deleting saved entries: a person with a minus
void drawPlusGlyph(cairo_t* cr);        // adding: a plus

} // namespace images
