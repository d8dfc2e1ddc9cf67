#pragma once

#include "platform/view/Geometry.h"

#include <string_view>

// The two columns of a caption-and-value row: a margin at each end and one between them, the caption
// taking `captionShare` of what the margins leave, on the side where the language starts to read
// (left in English, right in Persian), the value beside it.
inline constexpr double kBKCaptionRowMargin = 10;

// How far a row's caption keeps off the row's top and bottom, where the separators lie: a caption of two
// lines shrinks to the room between.
inline constexpr double kBKCaptionRowInset = 3;

struct BKCaptionColumns {
    double captionX;
    double captionWidth;
    double valueX;
    double valueWidth;

    // The caption's frame in a row `rowHeight` high.
    platform::Rect captionFrame(double rowHeight) const {
        return platform::Rect(captionX, kBKCaptionRowInset, captionWidth, rowHeight - 2 * kBKCaptionRowInset);
    }
};

BKCaptionColumns BKCaptionAndValueColumns(double rowWidth, double captionShare);

// The columns of a row whose captions and values were measured in the font they are drawn in: the
// caption column is as wide as its widest caption (`captionNeed`) and the value takes the rest, up to
// `endRoom` off the row's far end (a mark stands there, or just the margin). When the row cannot hold
// both at their size, each gets a share of it in proportion to its need, so that captions and values
// shrink alike and no more than the row makes them.
BKCaptionColumns BKMeasuredCaptionColumns(double rowWidth, double captionNeed, double valueNeed,
                                          double endRoom = kBKCaptionRowMargin);

// A caption across a header band or row `width` wide, `top` down and `height` high, kept kBKCaptionRowMargin
// off each side, where its longest line would otherwise reach the screen's edge.
inline platform::Rect BKBandCaptionFrame(double width, double top, double height) {
    return platform::Rect(kBKCaptionRowMargin, top, width - 2 * kBKCaptionRowMargin, height);
}

// How far a header's caption keeps its last line above a text or a button below it: closer, the caption
// and what follows read as one block of text. A header grows to keep it.
inline constexpr double kBKHeaderCaptionGap = 8;
// How far it keeps its last line above the header's foot, where the first row begins: a row keeps its
// caption kBKCaptionRowInset below its top, so that the two texts stand kBKHeaderCaptionGap apart.
inline constexpr double kBKHeaderCaptionFootGap = kBKHeaderCaptionGap - kBKCaptionRowInset;

// The height of `text` across a band `width` wide (BKBandCaptionFrame), on at most `lines` lines, in the
// language's font at the settings' size.
double BKBandCaptionHeight(double width, std::string_view text, int lines);
