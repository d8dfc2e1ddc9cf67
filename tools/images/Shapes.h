#pragma once

#include <cairo.h>

namespace images {

// Small path and paint helpers shared by the drawings. Coordinates are points of the canvas.

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void setRGB255(cairo_t* cr, int r, int g, int b, double alpha = 1.0);
// Strokes with round caps and joins at `width`, in the current source.
void strokeRound(cairo_t* cr, double width);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
void fillCircle(cairo_t* cr, double cx, double cy, double radius);
// Erases what is under the current path (fill), leaving transparency; the operator is restored.
void eraseFill(cairo_t* cr);
// Erases along the current path, `width` wide.
void eraseStroke(cairo_t* cr, double width);
// Erases a disc.
void eraseCircle(cairo_t* cr, double cx, double cy, double radius);

// Shows one line of `text` (UTF-8) in Liberation Sans, bold or regular, its ink centred on (cx, cy),
// at `size` points or smaller so that it is at most `maxWidth` wide; in the current source.
void showCentredText(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth,
                     bool bold = true);

// The glyph colour of tiles and bar icons, and the bank's blue.
inline void setWhite(cairo_t* cr) {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
}
inline void setBrandBlue(cairo_t* cr, double alpha = 1.0) {
    setRGB255(cr, 12, 0, 240, alpha);
}

} // namespace images
