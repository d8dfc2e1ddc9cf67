#pragma once

#include <memory>
#include <string>

namespace platform {
class View;
}

// The height of a note under a list, room for two lines at the largest size.
inline constexpr double kBKTableNoteHeight = 80;

// A note that says why a list shows no row (no saved entry matches what she typed, a statement without
// movements), for a table's footer: a view `width` wide and kBKTableNoteHeight high holding `text`
// centred, in her text colour on her background, in the language's font, on as many lines as it needs
// and shrunk to fit, kept off the table's sides.
std::shared_ptr<platform::View> BKMakeTableNote(double width, const std::string& text);
