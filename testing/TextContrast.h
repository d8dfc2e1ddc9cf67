#pragma once

#include "platform/view/Color.h"
#include "testing/ShownTexts.h"

#include <string>
#include <vector>

namespace platform {
class View;
}

namespace testing_support {

// A text the customer sees, what it stands on and how well it reads there.
struct TextOnItsBackground {
    ShownText shown;
    // The colour drawn under its letters: of the pixels in their area, drawn with every text of the tree left
    // out, the colour most of them have (a row's or a tile's fill, the bar, the screen's background, a
    // picture's most common colour).
    platform::ColorRef behind;
    // The contrast of the text's colour on it (BKContrastRatio).
    double contrast = 0;
};

// Every text shown in the tree of `root` (a window) now, as shownTexts finds them, with what it stands on.
std::vector<TextOnItsBackground> textsOnTheirBackgrounds(platform::View& root);

// "r, g, b" of a colour in 0 to 255, for a failure's message.
std::string describeColor(const platform::ColorRef& color);

} // namespace testing_support
