#pragma once

#include <cairo.h>

namespace images {

// The brand images of the welcome screens, 120 x 120 points, which show them in a 120-point frame
// on their light ground.

void drawRovantaMark(cairo_t* cr); // the bank's monogram on a blue disc over the words "Rovanta Bank"
void drawQuorbelMark(cairo_t* cr); // the partner mark: an abstract knot of two rings over "Quorbel"

} // namespace images
