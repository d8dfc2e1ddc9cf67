#pragma once

#include <cairo.h>

namespace images {

// The brand images of the welcome screens, 120 x 120 points, which show them in a 120-point frame
// on their light ground.

void drawRovantaMark(cairo_t* cr); // the bank's monogram on a blue disc over the words "Rovanta Bank"
void drawQuorbelMark(cairo_t* cr); // the partner mark: an abstract knot of two rings over "Quorbel"

// The bank's logo in the rows that show one of its cards or accounts ("604555.png", named by the
// bank's card prefix), 30 x 30 points: the white monogram on a blue disc.
void drawBankRowLogo(cairo_t* cr);

} // namespace images
