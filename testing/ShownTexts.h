#pragma once

#include "platform/view/Color.h"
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
    // edge", "out of reach below the screen's edge", "partly under a view drawn over it", ...).
    std::string cut;
    // The point size its letters are drawn at, after any shrinking, and the size of its font before.
    double fontSize = 0;
    double ownFontSize = 0;
    // The button it is the title of (a tile, a button, a bar item), or null.
    const platform::View* button = nullptr;
    // The colour its letters are drawn in.
    platform::ColorRef color;
};

// An image the customer sees (an icon, a logo, a tile's round mark): the view that shows it, where
// its ink (its pixels that are not transparent, its background colour included) lies on the screen and
// whether it shows whole ("", or "out of its row", "cut by the screen's edge", "out of reach below the
// screen's edge", "partly under a view drawn over it").
struct ShownIcon {
    const platform::View* view = nullptr;
    platform::Rect area;
    std::string cut;
};

// Every text shown in the window (or other view tree) now, laid out first as drawing would: labels
// (also the titles of buttons and the texts of cells), the bars' titles and their buttons' and the text
// fields' texts or placeholders, each where and as its field draws it (in the room its side views
// leave, shrunk as the field shrinks it; a field being edited scrolls its text, which is then clipped
// to its room and never cut but when the end of its line, where the caret stands, lies out of the room,
// while a text or placeholder drawn wider than its room is cut) and the texts of text views, seen
// within the view's box (which clips them) as far as it is scrolled, and cut only when a line lies beside
// the box or where the view's scrolling never brings it. Texts are laid out as drawn, with
// the real fonts, whatever the shared text metric is, and taken from the layouts the renderer keeps
// (platform/render/TextLayoutCache.h), so that a screen read again finds the texts that did not change
// laid out; a text scrolled or clipped out of sight, or wholly under a view drawn over it (a screen
// presented over another), is left out.
// A text is cut when it ends in an ellipsis, and a text of several lines when a line starts where no
// line may (inside a word, or inside a number whose groups are joined by hyphens, such as an IBAN as the
// calculator writes it). Besides a cut, a text is told misplaced when its letters come within
// kRowEdgeClearance of the top or bottom of the table row it stands in (the row's separator crosses
// them), when part of them lies past the screen's left, right or top edge or within
// kScreenEdgeClearance of its left or right edge, when part of it lies below the screen's edge where no
// scrolling brings it, or when part of it lies under a view of a background drawn over it (a panel over
// a row).
std::vector<ShownText> shownTexts(platform::View& root);
inline constexpr double kRowEdgeClearance = 1;
inline constexpr double kScreenEdgeClearance = 4;

// Every image shown in the window now, with its ink as drawn; images of no size or fully transparent,
// those wholly under a view drawn over them, and a backdrop (an image as wide as the screen, which the
// content lies over), are left out. An image is cut when its ink passes the
// top or bottom of the table row it stands in (the row clips it, or it crosses the row's separator), or
// passes the screen's edges as a text does.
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
// Whether the titles of two different buttons (two tiles, two buttons), one of them of several words,
// stand side by side on a shared line closer than an em of the larger of their drawn sizes, the least
// gutter that sets columns of text apart: closer, a customer reads across from one title into the other
// as one line and cannot tell where the first ends. Two single words read as two words however close;
// a caption and the value beside it are meant to be read as one line, and are no buttons' titles.
bool textsReadAsOneLine(const ShownText& a, const ShownText& b);

} // namespace testing_support
