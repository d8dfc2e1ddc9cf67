#include "core/BKMendedText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// The end of an isolate (PDI), which also closes those left open at a mended text's end.
constexpr char32_t kMendedIsolateEnd = 0x2069;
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
    if (c == kMendedIsolateEnd)
        return BKMending::IsolateEnd;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
        return BKMending::Blank;
    return BKMending::Kept;
}

BKBlankKind BKBlankKindOf(char32_t c) {
    if (c == U' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
        c == 0x205F || c == 0x3000 || BKMendingOf(c) == BKMending::Blank)
        return BKBlankKind::Spacing;
    // Every character a line draws as nothing (a direction mark as much as a zero width space), but the
    // joiners, which Persian words need, and the marks mending deals with itself.
    if (c != 0x200C && c != 0x200D && BKMendingOf(c) == BKMending::Kept &&
        u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
        return BKBlankKind::ZeroWidth;
    return BKBlankKind::None;
}

namespace {

// A run of blanks read but not yet written, and the isolate marks met within it: what it comes to is known
// only at its end.
struct MendedRun {
    int spacing = 0;
    char32_t spacingCharacter = 0;
    int zeroWidth = 0;
    char32_t zeroWidthCharacter = 0;
    bool zeroWidthFirst = false;
    std::string marks;

    void add(char32_t c, BKBlankKind kind) {
        if (kind == BKBlankKind::Spacing) {
            // A blank that mending makes of a control character is a space.
            spacingCharacter = BKMendingOf(c) == BKMending::Blank ? U' ' : c;
            ++spacing;
        } else {
            if (spacing == 0 && zeroWidth == 0)
                zeroWidthFirst = true;
            zeroWidthCharacter = c;
            ++zeroWidth;
        }
    }
};

} // namespace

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
    int open = 0;
    int tooDeep = 0;
    MendedRun run;
    bool stopped = false;
    // Writes `c` unless the bound is reached; false then, and the text is cut.
    const auto write = [&](char32_t c) {
        if (mended.characters == characters) {
            mended.cut = true;
            return false;
        }
        appendMendedCharacter(mended.text, c);
        ++mended.characters;
        return true;
    };
    // Writes what the run comes to, before the character that ends it (`atEnd`: the text's end); false when
    // the bound cut it.
    const auto writeRun = [&](bool atEnd) {
        char32_t spacing = 0;
        if (run.spacing > 1)
            spacing = U' ';
        else if (run.spacing == 1)
            spacing = run.spacingCharacter;
        if (foldBlanks && spacing == U' ' && (mended.characters == 0 || atEnd))
            spacing = 0;
        const char32_t zeroWidth = run.zeroWidth == 1 && run.spacing < 2 ? run.zeroWidthCharacter : 0;
        bool room = true;
        for (const char32_t c :
             run.zeroWidthFirst ? std::array{zeroWidth, spacing} : std::array{spacing, zeroWidth})
            if (c != 0 && room)
                room = write(c);
        mended.text += run.marks;
        run = MendedRun();
        return room;
    };
    for (std::int32_t i = 0; i < length;) {
        UChar32 read = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, read);
        auto c = static_cast<char32_t>(read);
        const bool inRun = run.spacing > 0 || run.zeroWidth > 0;
        switch (BKMendingOf(c)) {
        case BKMending::Dropped:
            continue;
        case BKMending::IsolateOpening:
            if (!keepIsolates)
                continue;
            if (open < kMendedIsolateDepth) {
                appendMendedCharacter(inRun ? run.marks : mended.text, c);
                ++open;
            } else {
                ++tooDeep;
            }
            continue;
        case BKMending::IsolateEnd:
            if (tooDeep > 0) {
                --tooDeep;
            } else if (open > 0) {
                appendMendedCharacter(inRun ? run.marks : mended.text, c);
                --open;
            }
            continue;
        case BKMending::Blank:
        case BKMending::Kept:
            break;
        }
        if (const auto kind = BKBlankKindOf(c); kind != BKBlankKind::None) {
            run.add(c, kind);
            continue;
        }
        if (!writeRun(false) || !write(c)) {
            stopped = true;
            break;
        }
    }
    if (!stopped)
        writeRun(true);
    if (mended.cut) {
        mended.text += kBKMendedTextEllipsis;
        ++mended.characters;
    }
    for (; open > 0; --open)
        appendMendedCharacter(mended.text, kMendedIsolateEnd);
    return mended;
}

bool BKMendedTextShowsNothing(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(
        text.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        const auto read = static_cast<char32_t>(c);
        if (BKBlankKindOf(read) == BKBlankKind::None && BKMendingOf(read) == BKMending::Kept)
            return false;
    }
    return static_cast<std::size_t>(length) == text.size();
}
