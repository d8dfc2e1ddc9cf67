#pragma once

#include "platform/foundation/UnicodeText.h"

#include <cstddef>
#include <string_view>

// What a screen may be shown of a reply, by the reply fuzzer's own reading rather than the mending's
// (core/BKMendedText.h), so that a wrong entry there is caught: the fuzzer holds every shown text to it, and
// tests/core/ShownReplyCheckTest.cpp holds it and the fuzzer's seeds to each other.
namespace fuzz_support {

// What a character is in a shown text. Forbidden: it reorders the text or a line cannot show it.
enum class ShownCharacter { Shown, Forbidden, IsolateOpening, IsolateEnd, Spacing, ZeroWidth };

// A run of code points, both ends in it.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

// The characters a line draws as nothing, a run of which is folded: the default-ignorable code points
// (Unicode's Default_Ignorable_Code_Point, as DerivedCoreProperties.txt lists them), written out by hand
// rather than read from the library the mending asks, but the joiners that Persian words need (U+200C,
// U+200D) and the embeddings, overrides and isolates that the mending deals with itself (U+202A to U+202E,
// U+2066 to U+2069). The unassigned ones among them are kept for characters that draw as nothing, so that a
// line shows nothing of one it does not know yet.
inline constexpr CodePointRange kZeroWidthRanges[] = {
    {0x00AD, 0x00AD},   // soft hyphen
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x061C, 0x061C},   // Arabic letter mark
    {0x115F, 0x1160},   // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180F},   // Mongolian free variation selectors and vowel separator
    {0x200B, 0x200B},   // zero width space
    {0x200E, 0x200F},   // left-to-right and right-to-left marks
    {0x2060, 0x2065},   // word joiner, invisible operators, an unassigned one
    {0x206A, 0x206F},   // deprecated format characters
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFEFF, 0xFEFF},   // zero width no-break space (byte order mark)
    {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    {0xFFF0, 0xFFF8},   // unassigned, before the specials
    {0x1BCA0, 0x1BCA3}, // shorthand format controls
    {0x1D173, 0x1D17A}, // musical symbol format controls
    {0xE0000, 0xE007F}, // tag characters
    {0xE0080, 0xE00FF}, // unassigned
    {0xE0100, 0xE01EF}, // variation selectors supplement
    {0xE01F0, 0xE0FFF}, // unassigned
};

inline ShownCharacter shownCharacterOf(char32_t c) {
    if ((c >= 0x202A && c <= 0x202E) || c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
        return ShownCharacter::Forbidden;
    if (c >= 0x2066 && c <= 0x2068)
        return ShownCharacter::IsolateOpening;
    if (c == 0x2069)
        return ShownCharacter::IsolateEnd;
    if (c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
        c == 0x3000)
        return ShownCharacter::Spacing;
    for (const auto& range : kZeroWidthRanges)
        if (c >= range.first && c <= range.last)
            return ShownCharacter::ZeroWidth;
    return ShownCharacter::Shown;
}

// How deep the isolates of a shown text may nest.
inline constexpr int kShownIsolateDepth = 8;

// The most bytes a shown text holds for each character it may show: four for the character and three for
// each isolate mark that comes with it, the openings of the isolates it is the first to show in and their
// ends.
inline constexpr std::size_t kShownBytesPerCharacter = 4 + 3 * 2 * kShownIsolateDepth;

// Whether `shown` is what a screen may be shown of a reply with a bound of `characters`: well-formed UTF-8
// of at most that many characters (line ends counted) and an ellipsis, and of at most
// kShownBytesPerCharacter bytes for each of them and three for the ellipsis, without a character that
// reorders the text or that a line cannot show (line ends aside). Within a line no two blanks of one kind
// stand in one run of blanks (isolate marks within it aside): a run of them is folded. An isolate stays
// only where it opens and ends within its line around a character that shows, at most eight deep; its
// marks take no room.
inline bool isShownReplyText(std::string_view shown, std::size_t characters) {
    if (shown.size() > kShownBytesPerCharacter * characters + 3)
        return false;
    const auto points = platform::codePointsOfUtf8(shown);
    if (!points)
        return false;
    std::size_t counted = 0;
    int open = 0;
    // How many of the isolates open, the outermost ones, a character that shows stands in.
    int showing = 0;
    // The blanks of each kind in the run of blanks the text is in.
    int spacing = 0;
    int zeroWidth = 0;
    for (const char32_t c : *points) {
        if (c == '\n') {
            if (open != 0)
                return false;
            ++counted;
            spacing = zeroWidth = 0;
            continue;
        }
        switch (shownCharacterOf(c)) {
        case ShownCharacter::IsolateOpening:
            if (++open > kShownIsolateDepth)
                return false;
            continue;
        case ShownCharacter::IsolateEnd:
            if (open == 0 || showing < open)
                return false;
            --open;
            --showing;
            continue;
        case ShownCharacter::Forbidden:
            return false;
        case ShownCharacter::Spacing:
            if (++spacing > 1)
                return false;
            break;
        case ShownCharacter::ZeroWidth:
            if (++zeroWidth > 1)
                return false;
            break;
        case ShownCharacter::Shown:
            showing = open;
            spacing = zeroWidth = 0;
            break;
        }
        ++counted;
    }
    return open == 0 && counted <= characters + 1;
}

} // namespace fuzz_support
