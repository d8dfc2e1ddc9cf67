#include "core/BKShownReplyText.h"

#include "core/orders/BKOrderNote.h"

#include <algorithm>

namespace {

constexpr std::string_view kShownReplyTextEllipsis = "\u2026";

std::size_t shownReplyTextCharacters(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

static_assert(kBKShownReplyErrorCharacters >= kBKOrderRefusalCharacters,
              "a screen shows at least what an order's note keeps of the bank's refusal");

} // namespace

std::string BKShownReplyText(std::string_view text, std::size_t characters) {
    std::string shown;
    std::size_t left = characters;
    std::size_t start = 0;
    while (true) {
        // No character takes more than four bytes: a line end beyond this lies past the cut.
        const std::string_view window = text.substr(start, 4 * (left + 1));
        const std::size_t end = window.find('\n');
        std::string_view line = end == std::string_view::npos ? text.substr(start) : window.substr(0, end);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string mended = BKOrderNoteText(line, left);
        shown += mended;
        const std::size_t kept = shownReplyTextCharacters(mended);
        if (kept > left || end == std::string_view::npos)
            return shown; // cut with its ellipsis, or the last line
        left -= kept;
        if (left == 0) {
            shown += kShownReplyTextEllipsis;
            return shown;
        }
        shown += '\n';
        --left;
        start += end + 1;
    }
}
