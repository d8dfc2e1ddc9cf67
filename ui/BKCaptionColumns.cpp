/*
 * Computes caption and value column positions from a fixed share or from measured needs, mirrored
 * by language, and measures caption heights in a band.
 */
#include "ui/BKCaptionColumns.h"

#include "core/BKUtility.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKTheme.h"

#include <algorithm>

namespace {

// The caption `captionWidth` wide at the reading side's margin, the value from a margin beyond it to
// `endRoom` off the other end.
BKCaptionColumns captionColumnsOfWidth(double rowWidth, double captionWidth, double endRoom) {
    const double valueWidth = std::max(0.0, rowWidth - 2 * kBKCaptionRowMargin - endRoom - captionWidth);
    const bool english = BKUtility::sharedUtility().Language() == 1;
    return BKCaptionColumns{
        english ? kBKCaptionRowMargin : rowWidth - kBKCaptionRowMargin - captionWidth,
        captionWidth,
        english ? 2 * kBKCaptionRowMargin + captionWidth : endRoom,
        valueWidth,
    };
}

} // namespace

BKCaptionColumns BKCaptionAndValueColumns(double rowWidth, double captionShare) {
    const double inner = rowWidth - 3 * kBKCaptionRowMargin;
    // For a row 320 wide and a share of 0.4, the caption is 116 wide and the value 320 - 20 - 10 -
    // 116 = 174. With Language() 1, the caption sits at x 10 and the value at 136; otherwise the
    // value is at 10 and the caption at 194.
    return captionColumnsOfWidth(rowWidth, inner * captionShare, kBKCaptionRowMargin);
}

BKCaptionColumns BKMeasuredCaptionColumns(double rowWidth, double captionNeed, double valueNeed,
                                          double endRoom) {
    const double inner = std::max(0.0, rowWidth - 2 * kBKCaptionRowMargin - endRoom);
    const double need = captionNeed + valueNeed;
    // Needs of 150 and 200 in 290 of room give the caption 290 × 150 / 350 ≈ 124. The need <= 0
    // test keeps zero needs from dividing by zero.
    const double captionWidth = need <= inner || need <= 0 ? captionNeed : inner * captionNeed / need;
    return captionColumnsOfWidth(rowWidth, captionWidth, endRoom);
}

double BKBandCaptionHeight(double width, std::string_view text, int lines) {
    return platform::TextMetrics::shared()
        .measure(text, BKLanguageFont(), BKBandCaptionFrame(width, 0, 0).width(), lines)
        .height;
}
