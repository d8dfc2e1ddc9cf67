#pragma once

#include <string_view>

// The bank takes ASCII digits only. Digits as a customer may type or paste them (Persian and
// Arabic-Indic ones too) are read as ASCII ones by platform::withAsciiDigits, which every digit field
// applies as the text enters it (ui/BKDigitFields.h) and every number type as it reads a text.

// True when the text is ASCII digits only (the empty text too).
bool BKIsAsciiDigits(std::string_view text);
