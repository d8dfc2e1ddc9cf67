#include "core/BKMendedText.h"

#include "platform/foundation/TextDirection.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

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

// A run of blanks read but not yet written, and the ends of isolates met within it: what it comes to is
// known only at its end.
struct MendedRun {
    int spacing = 0;
    char32_t spacingCharacter = 0;
    int zeroWidth = 0;
    char32_t zeroWidthCharacter = 0;
    bool zeroWidthFirst = false;
    std::string marks;

    bool empty() const { return spacing == 0 && zeroWidth == 0; }

    void add(char32_t c, BKBlankKind kind) {
        if (kind == BKBlankKind::Spacing) {
            // A blank that mending makes of a control character is a space.
            spacingCharacter = BKMendingOf(c) == BKMending::Blank ? U' ' : c;
            ++spacing;
        } else {
            if (empty())
                zeroWidthFirst = true;
            zeroWidthCharacter = c;
            ++zeroWidth;
        }
    }
};

// Writes a mended text as BKMendText reads it, a character at a time. A run of blanks is held until the
// character that ends it, and an isolate's opening until a character that shows is written inside it: what
// either comes to is known only then.
class TextMender {
public:
    TextMender(std::size_t characters, BKMendedIsolates isolates, BKMendedBlanks blanks)
        : characters_(characters), keepIsolates_(isolates == BKMendedIsolates::KeptWhereClosed),
          foldBlanks_(blanks == BKMendedBlanks::Folded) {}

    // Takes the next character of the text; false once the text is cut at its bound, and then it takes no
    // more.
    bool take(char32_t c) {
        switch (BKMendingOf(c)) {
        case BKMending::Dropped:
            return true;
        case BKMending::IsolateOpening:
            if (keepIsolates_)
                openIsolate(c);
            return true;
        case BKMending::IsolateEnd:
            if (keepIsolates_)
                endIsolate();
            return true;
        case BKMending::Blank:
        case BKMending::Kept:
            break;
        }
        if (const auto kind = BKBlankKindOf(c); kind != BKBlankKind::None) {
            run_.add(c, kind);
            return true;
        }
        // The run before it, then the openings of the isolates it is the first to show inside, unless the
        // bound leaves no room for it: they go with it then.
        if (!writeRun(false) || !roomLeft())
            return false;
        for (; written_ < open_; ++written_)
            appendMendedCharacter(mended_.text, opened_[written_]);
        put(c);
        return true;
    }

    // The text mended, once it was taken to its end (`readWhole`) or to where the reading stopped. Call it
    // once.
    BKMendedText finish(bool readWhole) {
        if (!mended_.cut)
            writeRun(true);
        if (!readWhole)
            mended_.cut = true;
        if (mended_.cut) {
            mended_.text += kBKMendedTextEllipsis;
            ++mended_.characters;
        }
        // The isolates held back show nothing and go; those written are closed, so that none reaches beyond
        // the text.
        for (; written_ > 0; --written_)
            mended_.text += platform::kPopDirectionalIsolate;
        return std::move(mended_);
    }

private:
    // Whether another character fits within the bound; the text is cut when none does.
    bool roomLeft() {
        if (mended_.characters == characters_)
            mended_.cut = true;
        return !mended_.cut;
    }

    void put(char32_t c) {
        appendMendedCharacter(mended_.text, c);
        ++mended_.characters;
    }

    void openIsolate(char32_t c) {
        if (open_ < opened_.size())
            opened_[open_++] = c;
        else
            ++tooDeep_;
    }

    void endIsolate() {
        if (tooDeep_ > 0) {
            --tooDeep_;
        } else if (open_ > written_) {
            // Nothing showed inside it: both its marks go, and the blanks inside stay in the run around it.
            --open_;
        } else if (open_ > 0) {
            // Met within a run of blanks, it is written after the run's blank.
            (run_.empty() ? mended_.text : run_.marks) += platform::kPopDirectionalIsolate;
            --open_;
            --written_;
        }
    }

    // Writes what the run comes to, before the character that ends it (`atEnd`: the text's end); false when
    // the bound cut it.
    bool writeRun(bool atEnd) {
        char32_t spacing = 0;
        if (run_.spacing > 1)
            spacing = U' ';
        else if (run_.spacing == 1)
            spacing = run_.spacingCharacter;
        if (foldBlanks_ && spacing == U' ' && (mended_.characters == 0 || atEnd))
            spacing = 0;
        const char32_t zeroWidth = run_.zeroWidth == 1 && run_.spacing < 2 ? run_.zeroWidthCharacter : 0;
        bool room = true;
        for (const char32_t c :
             run_.zeroWidthFirst ? std::array{zeroWidth, spacing} : std::array{spacing, zeroWidth}) {
            if (c != 0 && room) {
                room = roomLeft();
                if (room)
                    put(c);
            }
        }
        mended_.text += run_.marks;
        run_ = MendedRun();
        return room;
    }

    const std::size_t characters_;
    const bool keepIsolates_;
    const bool foldBlanks_;
    BKMendedText mended_;
    MendedRun run_;
    // The openings of the isolates open, outermost first; those from written_ on are held back.
    std::array<char32_t, kBKMendedIsolateDepth> opened_{};
    std::size_t open_ = 0;
    std::size_t written_ = 0;
    // Isolates open beyond the depth kept, which go with their ends.
    std::size_t tooDeep_ = 0;
};

} // namespace

BKMendedText BKMendText(std::string_view text, std::size_t characters, BKMendedIsolates isolates,
                        BKMendedBlanks blanks) {
    // A character at a time: the dropped ones do not count, and reading stops at the first character past
    // the ones kept, however long the text is. Malformed bytes read as U+FFFD, as everywhere else.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(
        text.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    TextMender mender(characters, isolates, blanks);
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        if (!mender.take(static_cast<char32_t>(c)))
            break;
    }
    return mender.finish(static_cast<std::size_t>(length) == text.size());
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
