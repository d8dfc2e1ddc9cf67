#pragma once

#include "platform/view/View.h"

#include <memory>

namespace render_testing {

enum class ScreenLanguage { Persian, English };

// A phone-sized (320 x 568) screen composed for pictures: a navigation bar with a back button and
// a right item, a wrapped right-aligned (Persian) or left-aligned (English) label, a label truncated
// on one line, a rotated view, a rounded view that clips a circle and has a border, a card with a
// shadow holding an image drawn in code, a half-transparent band, and a toolbar. Nothing is on a
// window: the root is a plain view.
std::shared_ptr<platform::View> composeScreen(ScreenLanguage language);

// A phone-sized screen of a table: a navigation bar over a table with a section header and rows
// with a detail line and accessories (a disclosure chevron, a checkmark, a switch), one row
// selected, and a form row with a text field and a slider. The table's data source lives as long
// as the returned screen.
std::shared_ptr<platform::View> composeTableScreen(ScreenLanguage language);

} // namespace render_testing
