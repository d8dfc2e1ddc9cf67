#pragma once

namespace platform {

// Whether the code point is a letter, a combining mark or a digit in the Unicode sense (general
// categories L, M and N), of any script: the platform's "alphanumeric" set. Blanks, punctuation,
// symbols, control and format characters are not.
bool isLetterMarkOrDigit(char32_t c);

} // namespace platform
