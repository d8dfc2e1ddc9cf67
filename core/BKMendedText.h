#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the client mends a text that comes from outside it (the bank's words, a note read back from the
// store) before a customer reads it. This is the one definition of the characters that go, that become
// blanks and that are isolates; the note's texts (core/orders/BKOrderNote.h) and the texts a screen is
// shown of a reply (core/BKShownReplyText.h) are both mended here. Pure functions, any thread.

// What mending does with one character.
enum class BKMending {
    // Shown as it is.
    Kept,
    // An embedding or an override (U+202A to U+202E): it would reorder the text around it, so it goes.
    Dropped,
    // A control character, or a line or paragraph separator (U+2028, U+2029), which a line cannot show:
    // it becomes a blank.
    Blank,
    // An isolate opening (LRI, RLI, FSI: U+2066 to U+2068) and its end (PDI, U+2069). An isolate cannot
    // reorder what stands around it, and the client puts its own numbers in one; whether one stays is the
    // text's to say (BKMendedIsolates).
    IsolateOpening,
    IsolateEnd,
};

BKMending BKMendingOf(char32_t c);

// What becomes of the isolates of a mended text.
enum class BKMendedIsolates {
    // They go, as every other character that could reorder the text does.
    Dropped,
    // One that opens and ends within the text stays; an end without its isolate goes, and one left open is
    // closed at the text's end, so that none reaches beyond it. Isolates nested deeper than eight go with
    // their ends: no text the client composes nests so far.
    KeptWhereClosed,
};

// What becomes of the blanks of a mended text: its own and those mending makes (of a control character
// or a line end).
enum class BKMendedBlanks {
    AsTheyCame,
    // A run of them is one blank, and none leads or ends the text: a text of one line, whose line ends
    // became blanks, keeps its words after a run of them.
    Folded,
};

// A text as mending leaves it.
struct BKMendedText {
    std::string text;
    // The characters kept, the ellipsis of a cut among them; isolate marks take no room.
    std::size_t characters = 0;
    // Whether the text was longer than asked and ends with an ellipsis.
    bool cut = false;
};

// `text` mended as one line of at most `characters` characters: bytes that are not UTF-8 read as U+FFFD,
// each character mended as BKMendingOf says (a line end becomes a blank), isolates and blanks as
// `isolates` and `blanks` say, and a text longer than `characters` (what goes not counted) cut there with
// an ellipsis. Reads no more of `text` than that needs, however long it is.
BKMendedText BKMendText(std::string_view text, std::size_t characters, BKMendedIsolates isolates,
                        BKMendedBlanks blanks);

// Whether `text` shows nothing once mended: it holds only blanks and characters that mending makes blanks,
// drops or keeps as isolate marks. Reads it up to the first character that shows.
bool BKMendedTextShowsNothing(std::string_view text);
