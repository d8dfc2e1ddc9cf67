#include "core/BKShownReplyText.h"

#include "core/orders/BKOrderNote.h"

#include <algorithm>

namespace {

constexpr std::string_view kShownReplyTextEllipsis = "\u2026";
// An isolate (LRI, RLI, FSI) and its end (PDI) are U+2066 to U+2069: three bytes, "\xE2\x81" then one of
// these.
constexpr unsigned char kShownReplyFirstIsolate = 0xA6;
constexpr unsigned char kShownReplyIsolateEnd = 0xA9;
// Deeper isolates than this are dropped with their ends: no text the client composes nests so far.
constexpr int kShownReplyIsolateDepth = 8;

std::size_t shownReplyTextCharacters(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Where the next isolate or isolate end stands in `line` from `from`, or npos.
std::size_t nextIsolateMark(std::string_view line, std::size_t from) {
    for (std::size_t at = line.find('\xE2', from); at != std::string_view::npos;
         at = line.find('\xE2', at + 1)) {
        if (at + 2 < line.size() && line[at + 1] == '\x81') {
            const auto last = static_cast<unsigned char>(line[at + 2]);
            if (last >= kShownReplyFirstIsolate && last <= kShownReplyIsolateEnd)
                return at;
        }
    }
    return std::string_view::npos;
}

// One line of at most `left` characters, mended, into `shown`; the characters it kept, which is `left` + 1
// when it was cut (its ellipsis counted). An isolate that opens and ends within the line stays, isolate
// marks taking no room: it cannot reorder what stands around it, and the client's own numbers stand in
// one (a masked card in a composed text). An end without its isolate goes; an isolate left open is closed
// at the line's end, so that none reaches into the next line or beyond the text.
std::size_t appendShownReplyLine(std::string& shown, std::string_view line, std::size_t left) {
    std::size_t kept = 0;
    int open = 0;
    int dropped = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t mark = nextIsolateMark(line, from);
        const std::string mended = BKOrderNoteText(
            line.substr(from, mark == std::string_view::npos ? std::string_view::npos : mark - from),
            left - kept);
        shown += mended;
        kept += shownReplyTextCharacters(mended);
        if (kept > left || mark == std::string_view::npos)
            break;
        const std::string_view isolateMark = line.substr(mark, 3);
        if (isolateMark.back() != static_cast<char>(kShownReplyIsolateEnd)) {
            if (open < kShownReplyIsolateDepth) {
                shown += isolateMark;
                ++open;
            } else {
                ++dropped;
            }
        } else if (dropped > 0) {
            --dropped;
        } else if (open > 0) {
            shown += isolateMark;
            --open;
        }
        from = mark + 3;
    }
    for (; open > 0; --open)
        shown += "\u2069";
    return kept;
}

static_assert(kBKShownReplyErrorCharacters >= kBKOrderRefusalCharacters,
              "a screen shows at least what an order's note keeps of the bank's refusal");

} // namespace

std::string BKShownReplyText(std::string_view text, std::size_t characters) {
    std::string shown;
    std::size_t left = characters;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t kept = appendShownReplyLine(shown, line, left);
        if (kept > left || end == std::string_view::npos)
            return shown; // cut with its ellipsis, or the last line
        left -= kept;
        if (left == 0) {
            shown += kShownReplyTextEllipsis;
            return shown;
        }
        shown += '\n';
        --left;
        start = end + 1;
    }
}
