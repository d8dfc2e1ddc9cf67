#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How many characters a screen is shown of the text a command gives for a reply that yields no value (the
// bank's words refusing a request, a failure's text): at least what an order's note keeps of a refusal
// (kBKOrderRefusalCharacters), and more than an alert holds on a phone.
inline constexpr std::size_t kBKShownReplyErrorCharacters = 1000;
// How many characters a screen is shown of the text a command makes of a reply that yields its value: a
// text composed around the reply's fields (a balance, a loan's details) or a statement read again in the
// inbox, whose reading panel scrolls.
inline constexpr std::size_t kBKShownReplyTextCharacters = 4000;

// `text`, a reply's text or one composed around a reply's fields, as a screen shows it: each of its lines
// mended by core/BKMendedText.h (bytes that are not UTF-8 become U+FFFD, direction overrides go, control
// characters become blanks, a run of blanks is one and a run of zero-width spaces goes, so that the words
// after a run within a line are shown), the line ends between the lines kept ("\r\n" is one), a run of lines
// that show nothing (empty, or blanks alone) shown as its first, so that the words after a run of empty lines
// are shown (the text's last line end stays), and a text longer than `characters` (line ends counted) cut
// there with an ellipsis. An isolate around a character that shows, which opens and ends within its line,
// stays (the client puts its numbers in one, and an isolate cannot reorder what stands around it); an
// isolate's end without its isolate goes, and one left open is closed at its line's end; one around blanks
// alone, or nothing, goes with the run of blanks it sits in. So whatever marks `text` holds, the text shown
// holds at most kBKMendedTextBytesPerCharacter * characters + 3 bytes: 52 for each character it may show
// (the character and the isolate marks that come with it, core/BKMendedText.h) and 3 for the ellipsis.
// Converts no more of `text` than that needs, however long it is. A text of the client's own string tables
// comes out as it went in.
std::string BKShownReplyText(std::string_view text, std::size_t characters);
