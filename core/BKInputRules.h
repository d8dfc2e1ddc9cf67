#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Tests that the screens run on typed text before it goes into a request line, whose fields are
// separated by blanks and carry no escaping. They only answer; the calling screen shows its own message.
// Texts are UTF-8; where a test looks at a character's code, a character is one UTF-16 code unit, and
// bytes that are not valid UTF-8 read as U+FFFD. All are pure functions, safe on any input.

// True means reject: the text is not empty and holds a character outside the accepted set, which is every
// character from "!" to "~" except the eleven that could break or fake a request field: '"', "&", ".",
// "/", ":", ";", "<", "=", ">", "?" and backslash. Blanks, control characters and every character above
// "~" (Persian letters and digits included) are refused. An empty text is accepted.
bool checkIfHasAsciiCharacterOrAmpersand(std::string_view text);

// The characters of `text` that checkIfHasAsciiCharacterOrAmpersand refuses, each once, in the order
// they first appear (bytes that are not UTF-8 as U+FFFD); empty when it accepts the text.
std::u32string refusedRequestCharacters(std::string_view text);

// True when the whole description is one or more characters of the Arabic block, blanks, word characters
// of any script, or the punctuation a description may carry ("<" and "/" included, ">" and control
// characters not). An empty description is invalid. Callers pass the text through
// removeNonUnicodePrintable first.
bool isDescFormatValid(std::string_view description);

// Removes every occurrence of the five characters "\p{C}" as plain text, in one pass from the left. It is
// no pattern search: control characters stay.
std::string removeNonUnicodePrintable(std::string_view text);

// True when the value is greater than 31 and not 127 (DEL).
bool isAsciiPrintable(int value);

// Keeps, in order, the characters whose low byte taken as a signed 8-bit value passes isAsciiPrintable,
// that is whose low byte is 32 to 126; the others (controls, DEL, and every code unit with a low byte of
// 128 or more) are dropped. Characters beyond ASCII whose low byte passes are kept as they are; half of a
// pair that loses its partner comes out as U+FFFD. Nothing in gives nothing out.
std::optional<std::string> removeNonAsciiPrintable(const std::optional<std::string>& text);

// True when three consecutive characters each have a code exactly 1 above the one before ("0123", "abc").
// Texts of fewer than three characters give false.
bool checkIfisIncremental(std::string_view text);

// True when three consecutive characters each have a code exactly 1 below the one before ("987").
// Texts of fewer than three characters give false.
bool checkIfisDecremental(std::string_view text);

// True when every character is "0"; an empty text gives true.
bool isAllharactersZero(std::string_view text);

// The localised name of the kind of loan that the loan number's first two digits name, through `lookup`
// (key to text of the current string table), or "" when the prefix names no kind.
std::string getLoanType(std::string_view loanNumber,
                        const std::function<std::string(std::string_view)>& lookup);
