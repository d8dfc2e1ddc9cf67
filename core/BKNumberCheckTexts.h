#pragma once

#include <string_view>

// The keys a form's check names a bank number's faults by, so that each form keeps its own wording while
// the rule stays in the number's type: nothing typed, the wrong length (or a character that is not a
// digit), and, for a number with a check, digits that fail it.
struct BKNumberCheckTexts {
    std::string_view missing;
    std::string_view wrongLength;
    // "" for a number without a check of its digits.
    std::string_view wrongNumber = {};
};
