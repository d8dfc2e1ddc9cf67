#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextField;
} // namespace platform

namespace testing_support {

// How text reaches a field: in one change, as a paste brings it, or in one change a character, as keys
// bring it.
enum class TextEntry { Pasted, Typed };

// Empties `field`, then puts `text` into it through its delegate's answer as `entry` says, whatever keys
// its keyboard has (a paste reaches a number pad as well). A change the delegate takes is applied to the
// field; one it refuses is not (a form that groups digits writes the field itself).
void enterText(platform::TextField& field, std::string_view text, TextEntry entry);

// Offers `keys` to the field's delegate a character at a time at the end of what the field holds, with
// no tap first (a tap can open a screen of its own) and nothing emptied; each change taken is applied.
void appendKeys(platform::TextField& field, std::string_view keys);

// Offers the field's delegate one change that puts `text` in place of all the field holds, as a paste
// does, with no tap first; applies it when taken and says whether it was.
bool pasteText(platform::TextField& field, std::string_view text);

// The characters of UTF-8 `text` in order, each as the key that types it.
std::vector<std::string> keysOf(std::string_view text);

} // namespace testing_support
