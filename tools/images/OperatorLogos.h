#pragma once

#include <cairo.h>

namespace images {

// The mobile operators' marks of the top-up screens: invented emblems, a coloured rounded square
// with a signal mark and the operator's name, 50 x 50 points (the frame the screens show them in).

struct OperatorColours {
    int red, green, blue; // the square
    bool darkInk;         // dark signal and name on a light square, white on a dark one
};

void drawOperatorLogo(cairo_t* cr, const char* name, OperatorColours colours);

} // namespace images
