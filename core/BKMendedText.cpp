#include "core/BKMendedText.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr char32_t kMendedTextEllipsis = 0x2026;
// Isolates nested deeper than this go with their ends.
constexpr int kMendedIsolateDepth = 8;

void appendMendedCharacter(std::string& text, char32_t c) {
    std::uint8_t bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(c));
    text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

} // namespace

BKMending BKMendingOf(char32_t c) {
    if (c >= 0x202A && c <= 0x202E)
        return BKMending::Dropped;
    if (c >= 0x2066 && c <= 0x2068)
        return BKMending::IsolateOpening;
    if (c == 0x2069)
        return BKMending::IsolateEnd;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
        return BKMending::Blank;
    return BKMending::Kept;
}

BKMendedText BKMendText(std::string_view text, std::size_t characters, BKMendedIsolates isolates,
                        BKMendedBlanks blanks) {
    // A character at a time: the dropped ones do not count, and reading stops at the first character past
    // the ones kept, however long the text is. Malformed bytes read as U+FFFD, as everywhere else.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(
        text.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    BKMendedText mended;
    mended.cut = static_cast<std::size_t>(length) < text.size();
    const bool keepIsolates = isolates == BKMendedIsolates::KeptWhereClosed;
    const bool foldBlanks = blanks == BKMendedBlanks::Folded;
    bool blankWaits = false;
    int open = 0;
    int tooDeep = 0;
    for (std::int32_t i = 0; i < length;) {
        UChar32 read = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, read);
        auto c = static_cast<char32_t>(read);
        switch (BKMendingOf(c)) {
        case BKMending::Dropped:
            continue;
        case BKMending::IsolateOpening:
            if (!keepIsolates)
                continue;
            if (open < kMendedIsolateDepth) {
                appendMendedCharacter(mended.text, c);
                ++open;
            } else {
                ++tooDeep;
            }
            continue;
        case BKMending::IsolateEnd:
            if (tooDeep > 0) {
                --tooDeep;
            } else if (open > 0) {
                appendMendedCharacter(mended.text, c);
                --open;
            }
            continue;
        case BKMending::Blank:
            c = U' ';
            break;
        case BKMending::Kept:
            break;
        }
        if (foldBlanks && c == U' ') {
            // Written only before the next character that shows: none leads or ends the text.
            blankWaits = mended.characters > 0;
            continue;
        }
        if (blankWaits) {
            if (mended.characters == characters) {
                mended.cut = true;
                break;
            }
            mended.text += ' ';
            ++mended.characters;
            blankWaits = false;
        }
        if (mended.characters == characters) {
            mended.cut = true;
            break;
        }
        appendMendedCharacter(mended.text, c);
        ++mended.characters;
    }
    if (mended.cut) {
        appendMendedCharacter(mended.text, kMendedTextEllipsis);
        ++mended.characters;
    }
    for (; open > 0; --open)
        appendMendedCharacter(mended.text, 0x2069);
    return mended;
}

bool BKMendedTextShowsNothing(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(
        text.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        if (c != U' ' && BKMendingOf(static_cast<char32_t>(c)) == BKMending::Kept)
            return false;
    }
    return static_cast<std::size_t>(length) == text.size();
}
