#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextField;
} // namespace platform

namespace testing_support {

// How text reaches a field: in one change, as a paste brings it, or in one change a key, as keys bring it.
enum class TextEntry { Pasted, Typed };

// These put text into a field through the field's own input, the path the device's keys and pastes take:
// a key the field's keyboard lacks is refused by the field and never reaches its delegate, while a paste
// reaches the delegate whatever it holds. A change the delegate takes is applied by the field; one it
// refuses is not (a form that groups digits writes the field itself). A field that has not the focus is
// given it first (becomeFirstResponder, which asks the delegate as a tap does), without a tap through hit
// testing: the field may be out of sight, under the keyboard or down the table. When taking the focus
// opens the saved entries' list over the screen, the list is closed at once and the text goes into the
// field itself.

// Empties `field` (the whole text selected and deleted), then puts `text` into it as `entry` says.
void enterText(platform::TextField& field, std::string_view text, TextEntry entry);

// Types `keys` a key (a character) at a time at the end of what the field holds; nothing is emptied.
void appendKeys(platform::TextField& field, std::string_view keys);

// Pastes `text` over all the field holds, in one change; says whether the field took the change.
bool pasteText(platform::TextField& field, std::string_view text);

// The characters of UTF-8 `text` in order, each as the key that types it.
std::vector<std::string> keysOf(std::string_view text);

// `text` with every ASCII digit written as the Persian digit (U+06F0 to U+06F9) a Persian keypad types.
std::string persianDigits(std::string_view text);

} // namespace testing_support
