#pragma once

#include "platform/render/FittingFonts.h"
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

    // Shrinking tries the text at smaller sizes in `fittingFonts` (see FittingFonts.h); it is drawn in
    // the fonts of the font library whatever the size it ends at.
    TextLayout(std::string_view text, Size box, const TextStyle& style,
               FittingFonts& fittingFonts = FittingFonts::forThisThread());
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
    // the fonts of `trialFonts` when given, else in the fonts text is drawn with.
    PangoLayout* makeLayout(double fontSize, bool forFitting, FittingFonts* trialFonts) const;
    // Whether the text at `fontSize` fits the box, passing it by at most `slack` points.
    bool fits(double fontSize, double slack, FittingFonts* trialFonts) const;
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
