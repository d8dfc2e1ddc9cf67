#pragma once

#include <cairo.h>

namespace images {

// Larger pictures, each drawn into a frame of its own by the screens that show them.

void drawBackground(cairo_t* cr, double width, double height);  // the menus' background
void drawHelpArrow(cairo_t* cr);                                // 61 x 90: up to the help button
void drawMenuArrow(cairo_t* cr);                                // 92 x 72.5: up to the menu button
void drawSwatch(cairo_t* cr, int r, int g, int b, double side); // a flat colour square
void drawFingerprint(cairo_t* cr);                              // 80 x 80: white, on a round button
void drawSimCard(cairo_t* cr);                                  // 60 x 76: an opaque shape for a mask

} // namespace images
