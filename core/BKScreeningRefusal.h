#pragma once

#include <string>
#include <string_view>

// The message that refuses a typed value a request field cannot carry (checkIfHasAsciiCharacterOrAmpersand):
// the text of "APPLICATION_UI_NONASCII" and, on a line of its own, the characters that were refused, so
// that the owner of a masked field sees what to change: each once, in the order typed, the first five;
// a blank named as such, an invisible character by its code ("U+200F"), any other as it is, quoted.
// "" when the value passes. Digits never reach it: every field that takes digits reads them as ASCII
// ones as they are typed (ui/BKDigitFields.h).
std::string BKScreeningRefusal(std::string_view value);

// The same message for characters another rule refused (those the request line cannot carry,
// BKRequestBuilder::refusedCharacters); the text of "APPLICATION_UI_NONASCII" alone when none is named.
std::string BKRefusedCharactersMessage(std::u32string_view refused);
