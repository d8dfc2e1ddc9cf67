#pragma once

#include "platform/view/Geometry.h"
#include "platform/view/TextStyle.h"

#include <pango/pango.h>

#include <string_view>
#include <vector>

namespace platform {

// Text laid out by Pango for a box, as drawing and measuring both see it: lines wrapped at the
// box's width (none when it is 0), shaped (Persian joined, right to left by each paragraph's own
// direction), truncated with an ellipsis, limited to the number of lines, shrunk to fit when the
// style allows, and placed by the alignments. Positions are in points from the box's top left.
class TextLayout {
public:
    struct Line {
        PangoLayoutLine* line; // owned by the layout
        double x;              // left edge of the line
        double baseline;
    };

    // Shrinking measures the text in the font of its own size only, in boxes grown as the size would
    // shrink, so that it makes no font for the sizes it tries; the text is drawn at the size it ends at.
    TextLayout(std::string_view text, Size box, const TextStyle& style);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // The widest line and the height of the lines shown.
    Size usedSize() const { return used_; }
    // The point size after shrinking to fit.
    double fontSize() const { return fontSize_; }
    // Whether drawing must be clipped to the box (text that is cut rather than wrapped or truncated).
    bool clipsToBox() const { return clips_; }

private:
    // The text laid out at `fontSize` for drawing, or for measuring whether it fits (`forFitting`), in
    // the box with its width times `boxScale`.
    PangoLayout* makeLayout(double fontSize, bool forFitting, double boxScale = 1) const;
    // The largest part of its size, down to `minimumScale`, at which the text fits the box.
    double scaleToFit(double minimumScale) const;
    // Whether the text at `scale` of its size fits the box, passing it by at most `slack` points; gives
    // the width of its lines at its own size.
    bool fits(double scale, double slack, double* naturalWidth = nullptr) const;
    void place();

    std::string text_;
    Size box_;
    TextStyle style_;
    double fontSize_ = 0;
    bool clips_ = false;
    PangoLayout* layout_ = nullptr;
    std::vector<Line> lines_;
    Size used_;
};

} // namespace platform
