#pragma once

#include <cairo.h>

namespace images {

// The small white icons of the navigation bar and the drop-down menu. Their canvas is the size
// the buttons show them at, since a button sizes its image by the image's own size.

// The bank's monogram, an R with a dot for an accent, on the logo's 33-point square in the current
// source; the logo and the welcome screens' brand image share it.
void drawMonogram(cairo_t* cr);

void drawLogo(cairo_t* cr);          // 33 x 33: the bank's mark, a blue monogram on a white disc
void drawMenuIcon(cairo_t* cr);      // 26 x 40: three bars
void drawHelpIcon(cairo_t* cr);      // 26 x 40: a question mark in a ring
void drawBackIcon(cairo_t* cr);      // 13 x 22: a chevron pointing back
void drawMenuEntryIcon(cairo_t* cr); // 15 x 15: an exclamation mark in a ring

} // namespace images
