#pragma once

// The two columns of a caption-and-value row: a margin at each end and one between them, the caption
// taking `captionShare` of what the margins leave, on the side where the language starts to read
// (left in English, right in Persian), the value beside it.
inline constexpr double kBKCaptionRowMargin = 10;

struct BKCaptionColumns {
    double captionX;
    double captionWidth;
    double valueX;
    double valueWidth;
};

BKCaptionColumns BKCaptionAndValueColumns(double rowWidth, double captionShare);
