#pragma once

// Typing into a form's text field the way a finger does: the field is tapped, which gives it the focus,
// and the keyboard's keys go to it.

#include "testing/TextEntry.h"

#include <memory>
#include <string_view>

namespace platform {
struct IndexPath;
class TableView;
class TextField;
} // namespace platform

class BKFormTableViewController;

namespace testing_support {

class Driver;

// Taps `field` and puts `text` into it: pasted in one change (TextEntry::Pasted, the default) or typed a
// key at a time (TextEntry::Typed). The field must be there, take the focus and take every change; empty
// text only taps.
void typeInto(Driver& driver, const std::shared_ptr<platform::TextField>& field, std::string_view text,
              TextEntry entry = TextEntry::Pasted);

// Taps `field` and offers it `keys` a character at a time, without expecting it to take them: a field that
// regroups its digits refuses each key and writes its text itself, and a full field refuses more. Returns
// how many keys the field took. The field must be there and take the focus.
int typeKeyByKey(Driver& driver, const std::shared_ptr<platform::TextField>& field, std::string_view keys);

// Taps `field` and puts `text` in place of all it holds, in one change, as a paste over a selection does.
// Says whether the field took the change: a field that regroups its digits refuses it and writes its text
// itself, and there is no change to take when the field and `text` are both empty. The field must be
// there and take the focus.
bool replaceTextOf(Driver& driver, const std::shared_ptr<platform::TextField>& field, std::string_view text);

// Types `keys` a character at a time at the end of the text of `form`'s field tagged `tag`, with no tap
// through hit testing (see appendKeys). The form must show the field.
void appendKeysToField(BKFormTableViewController& form, int tag, std::string_view keys);

// Pastes `text` over what `form`'s field tagged `tag` holds, with no tap through hit testing (see
// pasteText): the way a value reaches a number-pad field with characters its keys lack. The form must
// show the field.
void pasteIntoField(BKFormTableViewController& form, int tag, std::string_view text);

// Pastes `text` over what the text field of the row at `indexPath` holds, the row scrolled into view
// first, with no tap through hit testing (see pasteText). False when the field's delegate refuses the
// change; a failure too when the row shows no text field.
bool pasteIntoRow(platform::TableView& table, platform::IndexPath indexPath, std::string_view text);

} // namespace testing_support
