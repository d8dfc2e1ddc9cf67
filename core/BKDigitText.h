#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digits as a customer may type or paste them: ASCII, Persian (U+06F0 to U+06F9) or Arabic-Indic (U+0660
// to U+0669). The bank takes ASCII digits only; these read the other two as theirs.

// The ASCII digit the character stands for, or nothing.
std::optional<char> BKAsciiDigitOf(char16_t c);

// The text with every Persian and Arabic-Indic digit replaced by its ASCII digit; any other character is
// kept (bytes that are not UTF-8 as U+FFFD), so that a check still sees and refuses it.
std::string BKWithAsciiDigits(std::string_view text);

// True when the text is ASCII digits only (the empty text too).
bool BKIsAsciiDigits(std::string_view text);
