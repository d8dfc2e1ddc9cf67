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
    // Empty when the text shows whole and in its place; otherwise how it is cut or misplaced ("wider
    // than its frame", "a word broken across lines", "against its row's edge", "against the screen's
    // edge", "out of reach below the screen's edge", ...).
    std::string cut;
};

// An image the customer sees (an icon, a logo, a tile's round mark): the view that shows it and where
// its ink (its pixels that are not transparent, its background colour included) lies on the screen.
struct ShownIcon {
    const platform::View* view = nullptr;
    platform::Rect area;
};

// Every text shown in the window (or other view tree) now, laid out first as drawing would: labels
// (also the titles of buttons and the texts of cells), the navigation bars' titles and the text
// fields' texts or placeholders (a field scrolls its text, which is never cut; a placeholder wider than
// the field's room at the size it is drawn is). Texts are laid out as drawn, with the
// real fonts, whatever the shared text metric is; a text scrolled or clipped out of sight is left out.
// Besides a cut, a text is told misplaced when its letters come within kRowEdgeClearance of the top or
// bottom of the table row it stands in (the row's separator crosses them), within kScreenEdgeClearance of
// the screen's left or right edge, or when part of it lies below the screen's edge where no scrolling
// brings it.
std::vector<ShownText> shownTexts(platform::View& root);
inline constexpr double kRowEdgeClearance = 1;
inline constexpr double kScreenEdgeClearance = 4;

// Every image shown in the window now, with its ink as drawn; images of no size or fully transparent
// are left out.
std::vector<ShownIcon> shownIcons(platform::View& root);

// How far apart two areas lie: the larger of their horizontal and vertical gaps, negative when they
// cross both ways.
double gapBetween(const platform::Rect& a, const platform::Rect& b);

// Whether the text and the icon lie closer than `gap` points; an icon that holds the whole text (a
// background, a button's face) does not count.
bool textAndIconTooClose(const ShownText& text, const ShownIcon& icon, double gap);

// Whether two texts' areas cross each other by more than `slack` points both ways (anti-aliased edges
// may touch).
bool textsOverlap(const ShownText& a, const ShownText& b, double slack);
// Whether two texts of different views lie closer than `gap` points (one inside the other's view does
// not count).
bool textsTooClose(const ShownText& a, const ShownText& b, double gap);

} // namespace testing_support
