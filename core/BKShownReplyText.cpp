#include "core/BKShownReplyText.h"

#include "core/BKMendedText.h"

std::string BKShownReplyText(std::string_view text, std::size_t characters) {
    std::string shown;
    std::size_t left = characters;
    std::size_t start = 0;
    bool firstLine = true;
    bool lastShowedNothing = false;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A run of lines that show nothing shows as its first, before the cut: the words after a run of
        // empty lines are shown. The text's last line end only ends its last line (a composed text ends
        // with one after an empty line) and stays.
        const bool showsNothing = BKMendedTextShowsNothing(line);
        const bool afterLastLineEnd = end == std::string_view::npos && line.empty() && !firstLine;
        if (afterLastLineEnd || !(showsNothing && lastShowedNothing)) {
            if (!firstLine) {
                if (left == 0) {
                    shown += kBKMendedTextEllipsis;
                    return shown;
                }
                shown += '\n';
                --left;
            }
            const BKMendedText mended =
                BKMendText(line, left, BKMendedIsolates::KeptWhereClosed, BKMendedBlanks::AsTheyCame);
            shown += mended.text;
            if (mended.cut)
                return shown;
            left -= mended.characters;
            firstLine = false;
            lastShowedNothing = showsNothing;
        }
        if (end == std::string_view::npos)
            return shown;
        start = end + 1;
    }
}
