#pragma once

#include "platform/view/Font.h"

#include <string_view>

namespace platform {
class Label;
}

// How a value she must read whole (a name, a number, an amount with its unit) is shown in a room too
// narrow for it at its size: never cut, whatever the language, the text size or the device.
enum class BKValueFitting {
    // Words (a name) wrap at their own size onto as many lines as they need; only a single word wider than
    // the room shrinks, down to the smallest size the settings offer.
    Wraps,
    // A number or an amount shrinks on its one line down to the smallest size offered, and only then
    // takes more lines (an amount reads better a little smaller on one line than broken; a long unit goes
    // to the next line).
    ShrinksThenWraps,
};

// How a value is laid out in a room `width` wide: its size, whether it wraps, and the height of its lines.
struct BKValueFit {
    double fontSize = 0;
    bool wraps = false;
    double height = 0;
};

// The layout of `text` in `font` in a room `width` wide, fitted as `fitting` says.
BKValueFit BKFitValue(std::string_view text, const platform::Font& font, double width,
                      BKValueFitting fitting);

// Sets `label` to show `text` in `font`, in a room as wide as its frame, fitted as `fitting` says: on one
// line that shrinks to fit down to the smallest size offered, or wrapped at the size BKFitValue finds.
// The label's height is the caller's: BKFitValue gives what the lines need.
void BKShowFittedValue(platform::Label& label, std::string text, const platform::Font& font,
                       BKValueFitting fitting);
