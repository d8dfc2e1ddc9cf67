#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Numbers, telephone and card numbers, IBANs, dates and times read left to right in both languages.
// Standing alone they do; inside right-to-left text the bidirectional algorithm takes their digits for
// Arabic numbers and breaks them at their separators, so that "021-33901201" after Persian words shows
// as "33901201-021" and the groups of a card number change places. Wherever such a value is put into
// text that may read right to left, it goes through leftToRightRun: wrapped in the Unicode marks that
// isolate a left-to-right run (LRI ... PDI), it is laid out as one run, left to right, wherever it
// stands. The marks take no room; the renderer honours them and view dumps show them as "<ltr>" and
// "</ltr>".
inline constexpr std::string_view kLeftToRightIsolate = "\u2066";
inline constexpr std::string_view kPopDirectionalIsolate = "\u2069";
// An isolate whose direction is that of its own first strong letter (FSI ... PDI): for a value that may
// read either way, such as a name.
inline constexpr std::string_view kFirstStrongIsolate = "\u2068";

std::string leftToRightRun(std::string_view text);

enum class TextDirection { LeftToRight, RightToLeft };

// The direction of a paragraph as the bidirectional algorithm finds it: that of its first strong letter
// that stands outside isolates; nothing when it has none. Malformed UTF-8 reads as U+FFFD (neutral).
std::optional<TextDirection> firstStrongDirection(std::string_view paragraph);

} // namespace platform
