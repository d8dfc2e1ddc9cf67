#pragma once

#include "platform/view/Geometry.h"

#include <string>
#include <vector>

namespace platform {
class View;
}

namespace testing_support {

// A text the customer sees: the view that shows it, where its letters lie on the screen and whether
// it shows whole.
struct ShownText {
    std::string text;
    const platform::View* view = nullptr;
    // The screen points where the laid-out text puts ink (its letters, not the blank spacing of its
    // lines), within whatever clips it.
    platform::Rect area;
    // Empty when the text shows whole; otherwise how it is cut ("truncated", "a word broken", ...).
    std::string cut;
};

// Every text shown in the window (or other view tree) now, laid out first as drawing would: labels
// (also the titles of buttons and the texts of cells), the navigation bars' titles and the text
// fields' texts or placeholders (a field scrolls its text, which is never cut; a placeholder wider than
// the field's room at the size it is drawn is). Texts are laid out as drawn, with the
// real fonts, whatever the shared text metric is; a text scrolled or clipped out of sight is left out.
std::vector<ShownText> shownTexts(platform::View& root);

// Whether two texts' areas cross each other by more than `slack` points both ways (anti-aliased edges
// may touch).
bool textsOverlap(const ShownText& a, const ShownText& b, double slack);

} // namespace testing_support
