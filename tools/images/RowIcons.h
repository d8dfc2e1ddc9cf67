#pragma once

#include <cairo.h>

namespace images {

// Icons of table rows and form buttons. They stand on white rows, so they carry colour of their own.

// The image views of the list rows fit their icon into a frame about 30 points square.
constexpr double kRowIconSide = 30;

enum class RowIconTone { Brand, Erase };

// A disc of the tone (the bank's blue, or red for rows that erase something) with `glyph` — a
// drawing on the tiles' 70-point canvas — shrunk onto it in white; the canvas is kRowIconSide square.
void drawRowIcon(cairo_t* cr, void (*glyph)(cairo_t*), RowIconTone tone);

// 30 x 20 points, dark on transparency: the bill form's barcode-reader button shows it beside its
// black title, at its own size.
void drawBarcodeIcon(cairo_t* cr);

} // namespace images
