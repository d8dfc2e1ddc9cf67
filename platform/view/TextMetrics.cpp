/*
 * Measures text with a rough estimate and keeps a replaceable shared measurer, together with a
 * counter that changes whenever the measurer is replaced. shared() builds the estimate the first
 * time it finds the slot empty.
 */
#include "platform/view/TextMetrics.h"

#include "platform/foundation/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform {

namespace {

class EstimatedTextMetrics final : public TextMetrics {
public:
    Size measure(std::string_view text, const Font& font, double width, int maxLines) const override {
        // Each UTF-16 unit is taken as half the point size wide, and a line as 1.2 times the point
        // size high, rounded up: at 17 points that is 8.5 wide and 21 high.
        const double charWidth = font.pointSize * 0.5;
        const double lineHeight = std::ceil(font.pointSize * 1.2);
        if (text.empty())
            return Size{0, 0};
        // Split into paragraphs at new lines, then wrap words.
        double widest = 0;
        int lines = 0;
        std::size_t start = 0;
        // The loop uses <= so that a text ending in a new line counts one more, empty line: "a\n"
        // measures 2 lines.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            const auto paragraph = text.substr(start, end - start);
            const double full = static_cast<double>(utf16Length(paragraph)) * charWidth;
            // A width of 0 or less turns wrapping off, and each paragraph is then one line.
            if (width <= 0 || full <= width) {
                widest = std::max(widest, full);
                ++lines;
            } else {
                double line = 0;
                int paragraphLines = 1;
                std::size_t pos = 0;
                while (pos < paragraph.size()) {
                    std::size_t blank = paragraph.find(' ', pos);
                    if (blank == std::string_view::npos)
                        blank = paragraph.size();
                    const double word =
                        static_cast<double>(utf16Length(paragraph.substr(pos, blank - pos))) * charWidth;
                    const double needed = line > 0 ? line + charWidth + word : word;
                    if (line > 0 && needed > width) {
                        widest = std::max(widest, line);
                        ++paragraphLines;
                        line = std::min(word, width);
                    } else {
                        // A single word wider than the rect stays on one line at its own width;
                        // widest is clamped to the width afterwards.
                        line = std::min(needed, std::max(width, word));
                    }
                    pos = blank + 1;
                }
                widest = std::max(widest, std::min(line, width));
                lines += paragraphLines;
            }
            if (end == text.size())
                break;
            start = end + 1;
        }
        // maxLines of 0 or less leaves the line count unlimited.
        if (maxLines > 0)
            lines = std::min(lines, maxLines);
        if (width > 0)
            widest = std::min(widest, width);
        return Size{std::ceil(widest), lineHeight * lines};
    }
};

std::shared_ptr<TextMetrics>& textMetricsSlot() {
    static std::shared_ptr<TextMetrics> metrics;
    return metrics;
}

std::uint64_t& textMetricsGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

} // namespace

const TextMetrics& TextMetrics::shared() {
    // Also rebuilt after setShared(nullptr). The reference returned lives only as long as the slot
    // keeps that object.
    if (!textMetricsSlot())
        textMetricsSlot() = std::make_shared<EstimatedTextMetrics>();
    return *textMetricsSlot();
}

void TextMetrics::setShared(std::shared_ptr<TextMetrics> metrics) {
    textMetricsSlot() = std::move(metrics);
    // The count rises on every call, even when the same metrics or null is passed in again.
    ++textMetricsGeneration();
}

std::uint64_t TextMetrics::sharedGeneration() {
    return textMetricsGeneration();
}

} // namespace platform
