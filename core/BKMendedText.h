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

// What a character is among those a run of which shows as one blank or as nothing: a long run of them would
// otherwise fill a bounded text and hide the words after it.
enum class BKBlankKind {
    // Shows something, or is a mark that takes no room (a joiner, an isolate).
    None,
    // Takes room and shows nothing: a space of any width (U+0020, U+00A0, U+1680, U+2000 to U+200A, U+202F,
    // U+205F, U+3000) or a character mending makes a blank (a control character, a line or paragraph
    // separator).
    Spacing,
    // Takes no room and shows nothing: a default-ignorable character (U+200B, U+FEFF, the direction marks
    // U+200E, U+200F and U+061C, the word joiner, a soft hyphen, a variation selector). Not the joiners
    // (U+200C, U+200D), which Persian words need, nor the embeddings, overrides and isolates, which mending
    // deals with.
    ZeroWidth,
};

BKBlankKind BKBlankKindOf(char32_t c);

// How deep isolates nest in a mended text: those nested deeper go with their ends. No text the client
// composes nests so far.
inline constexpr std::size_t kBKMendedIsolateDepth = 8;

// What becomes of the isolates of a mended text.
enum class BKMendedIsolates {
    // They go, as every other character that could reorder the text does.
    Dropped,
    // One around a character that shows (a number, a word) stays where it opens and ends within the text;
    // an end without its isolate goes, and one left open is closed at the text's end, so that none reaches
    // beyond it. One around blanks alone, or nothing, goes with the run it sits in: its opening is held back
    // until a character that shows is written inside it, and when it ends before that its marks go and its
    // blanks join the run around it. One still held back at the text's end or at the cut goes too. So
    // however many marks a text holds, they cannot fill a mended text with what shows nothing.
    KeptWhereClosed,
};

// What becomes of the blanks of a mended text: its own and those mending makes (of a control character
// or a line end). Either way a run of blanks of both kinds that holds two or more Spacing ones is one blank
// (U+0020), and two or more ZeroWidth ones go, so that the words after a run are within the text's bound; a
// single one of either kind, and a Spacing and a ZeroWidth one side by side, stay as they came. Dropped
// characters and isolate marks do not end a run: an isolate's end met within it is written after its blank,
// and an isolate that opens within it before the character that shows inside it.
enum class BKMendedBlanks {
    AsTheyCame,
    // Besides, a U+0020 (a control character or line end among them) is a blank that neither leads nor
    // ends the text: a text of one line, whose line ends became blanks, reads as one sentence.
    Folded,
};

// The ellipsis that ends a text cut at its bound.
inline constexpr std::string_view kBKMendedTextEllipsis = "\u2026";

// The most bytes a mended text holds for each character it keeps (BKMendedText::characters), whatever marks
// the text it was mended from holds: 4 for the character (UTF-8) and 3 for each isolate mark (U+2066 to
// U+2069) that comes with it. Only a character that shows has marks come with it: the openings written just
// before it, of the isolates it is the first to show inside, at most kBKMendedIsolateDepth, and their ends
// later on, met in the text or written at its end. A blank, and the ellipsis of a cut, come with none. So
// a mended text of k characters, s of which show, holds at most 4k + 48s <= 52k bytes.
inline constexpr std::size_t kBKMendedTextBytesPerCharacter = 4 + 3 * 2 * kBKMendedIsolateDepth;

// A text as mending leaves it.
struct BKMendedText {
    std::string text;
    // The characters kept, the ellipsis of a cut among them; isolate marks take no room.
    std::size_t characters = 0;
    // Whether the text was longer than asked and ends with an ellipsis.
    bool cut = false;
};

// `text` mended as one line of at most `characters` characters: bytes that are not UTF-8 read as U+FFFD,
// each character mended as BKMendingOf says (a line end becomes a blank), runs of blanks folded and
// isolates and blanks as `isolates` and `blanks` say, and a text longer than `characters` (what goes not
// counted) cut there with an ellipsis. Its text holds at most kBKMendedTextBytesPerCharacter bytes for each
// character it keeps. Reads no more of `text` than that needs, however long it is.
BKMendedText BKMendText(std::string_view text, std::size_t characters, BKMendedIsolates isolates,
                        BKMendedBlanks blanks);

// Whether `text` shows nothing once mended: it holds only blanks of either kind (BKBlankKindOf) and
// characters that mending drops or keeps as isolate marks. Reads it up to the first character that shows.
bool BKMendedTextShowsNothing(std::string_view text);
