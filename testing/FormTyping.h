#pragma once

// Typing into a form's text field the way a finger does: the field is tapped, which gives it the focus,
// and the keyboard's keys go to it.

#include "testing/TextEntry.h"

#include <memory>
#include <string_view>

namespace platform {
class TextField;
} // namespace platform

namespace testing_support {

class Driver;

// Taps `field` and types `text` into it through the keyboard: as one change (TextEntry::Pasted, the
// default) or a change a character (TextEntry::Typed). The field must be there, take the focus and take
// every change; empty text only taps.
void typeInto(Driver& driver, const std::shared_ptr<platform::TextField>& field, std::string_view text,
              TextEntry entry = TextEntry::Pasted);

// Taps `field` and offers it `keys` a character at a time, without expecting it to take them: a field that
// regroups its digits refuses each key and writes its text itself, and a full field refuses more. Returns
// how many keys the field took. The field must be there and take the focus.
int typeKeyByKey(Driver& driver, const std::shared_ptr<platform::TextField>& field, std::string_view keys);

} // namespace testing_support
