#pragma once

#include "platform/view/Color.h"
#include "platform/view/Font.h"
#include "platform/view/Label.h"

namespace platform {

// Where a block of text sits in its rectangle when it is shorter than the rectangle: at the top (as
// text drawn in a rectangle does) or in the middle (as labels do).
enum class TextVerticalAlignment { Top, Center };

// How far a label or field that fits its text to its width shrinks it when it names no minimum.
inline constexpr double kDefaultMinimumScaleFactor = 0.5;

// How text is drawn in a rectangle. The base direction of each paragraph comes from its text
// (Persian reads right to left); Natural alignment follows it, Left and Right do not.
struct TextStyle {
    Font font;
    ColorRef color; // black when null
    TextAlignment alignment = TextAlignment::Natural;
    // At most this many lines; 0 means as many as the rectangle holds.
    int numberOfLines = 0;
    LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
    // Text too large for the rectangle shrinks down to this fraction of its size; 0 (or 1) means it
    // never shrinks.
    double minimumScaleFactor = 0;
    bool underlined = false;
    // The underline's colour; the text's colour when null.
    ColorRef underlineColor;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
};

} // namespace platform
