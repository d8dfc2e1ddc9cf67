#include "ui/BKCaptionColumns.h"

#include "core/BKUtility.h"

BKCaptionColumns BKCaptionAndValueColumns(double rowWidth, double captionShare) {
    const double inner = rowWidth - 3 * kBKCaptionRowMargin;
    const double captionWidth = inner * captionShare;
    const bool english = BKUtility::sharedUtility().Language() == 1;
    return BKCaptionColumns{
        english ? kBKCaptionRowMargin : rowWidth - kBKCaptionRowMargin - captionWidth,
        captionWidth,
        english ? 2 * kBKCaptionRowMargin + captionWidth : kBKCaptionRowMargin,
        inner - captionWidth,
    };
}
