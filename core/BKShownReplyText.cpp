#include "core/BKShownReplyText.h"

#include "core/BKMendedText.h"

namespace {

constexpr std::string_view kShownReplyTextEllipsis = "\u2026";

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
        const BKMendedText mended = BKMendText(line, left, BKMendedIsolates::KeptWhereClosed);
        shown += mended.text;
        if (mended.cut || end == std::string_view::npos)
            return shown; // cut with its ellipsis, or the last line
        left -= mended.characters;
        if (left == 0) {
            shown += kShownReplyTextEllipsis;
            return shown;
        }
        shown += '\n';
        --left;
        start = end + 1;
    }
}
