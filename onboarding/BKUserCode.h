#pragma once

#include <optional>
#include <string>
#include <string_view>

// The user code is the server's name for this device's registration: every later request carries it in
// its "user" pair, which cannot be escaped. A code that the server issues is therefore stored only when it
// passes this rule: every character is a letter, a combining mark or a digit in the Unicode sense
// (general categories L, M and N), Persian letters and digits included. The empty code passes (it means
// "not registered"). Text that is not well-formed UTF-8 fails.
bool BKIsAcceptableUserCode(std::string_view code);

// The user code a reply carries in `replied` (a whole body, a pair's value, a data field), read as every
// reply's key or code is read (BKReplyKey: the line ends and blanks a server or a gateway puts after it do
// not count), when it passes BKIsAcceptableUserCode; nothing otherwise.
std::optional<std::string> BKReplyUserCode(std::string_view replied);

// The value of the first pair of a "key=value&key=value" reply: the text between the first "=" of the
// first "&"-piece and the next "=" of that piece (or its end). The key is not looked at. Nothing when the
// first piece holds no "=", which carries no value at all.
std::optional<std::string> BKFirstPairValue(std::string_view text);
