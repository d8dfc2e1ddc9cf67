/*
 * Builds the caption header that sits above a confirmation section, and reports that header's
 * height. The builders and the height functions all go through layStepCaption, so the view that is
 * made and the height the table is told always agree. The key-taking variants look up the
 * localised text and then defer to the text-taking ones.
 */
#include "ui/BKStepCaptionHeader.h"

#include "core/BKLocalization.h"
#include "platform/view/View.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <cmath>

namespace {

// The caption's offset from the header's top.
constexpr double kCaptionTop = 10;
// The caption's inset from each side, so its width is the header width minus 20.
constexpr double kCaptionInset = 10;

// The caption's box and the header's height for a caption of `text`.
struct StepCaptionLayout {
    double captionHeight;
    double headerHeight;
};

// Keeps the requested sizes only when the text fits the box and, centred in it, ends at least
// kBKHeaderCaptionFootGap above the header's foot. Otherwise the box takes the text's own height,
// and the header grows to hold it below the top offset plus the gap, never shrinking.
StepCaptionLayout layStepCaption(double width, double headerHeight, double captionHeight,
                                 const std::string& text, int lines) {
    const double need = BKBandCaptionHeight(width, text, lines);
    // The text's lower edge when it is centred in a box starting at kCaptionTop. Example: a box of
    // 40 and need of 30 give 10 + 35 = 45.
    const double centredFoot = kCaptionTop + (captionHeight + need) / 2;
    if (need <= captionHeight && centredFoot + kBKHeaderCaptionFootGap <= headerHeight)
        return {captionHeight, headerHeight};
    // Example: need 50 against a box of 40 gives a box of 50 and a header of at least ceil(60 +
    // gap), rounded up to whole points.
    return {need, std::max(headerHeight, std::ceil(kCaptionTop + need + kBKHeaderCaptionFootGap))};
}

} // namespace

std::shared_ptr<platform::View> BKMakeStepCaptionHeader(double width, double headerHeight,
                                                        double captionHeight,
                                                        platform::TextAlignment alignment,
                                                        std::string_view key, int lines) {
    return BKMakeStepCaptionHeaderWithText(width, headerHeight, captionHeight, alignment,
                                           BKLocalizedString(key), lines);
}

std::shared_ptr<platform::View> BKMakeStepCaptionHeaderWithText(double width, double headerHeight,
                                                                double captionHeight,
                                                                platform::TextAlignment alignment,
                                                                const std::string& text, int lines) {
    // Uses the same layout as BKStepCaptionHeaderHeightWithText, so the band's height matches what
    // the table reserved.
    const StepCaptionLayout layout = layStepCaption(width, headerHeight, captionHeight, text, lines);
    auto band = platform::View::make<platform::View>(platform::Rect(0, 0, width, layout.headerHeight));
    auto caption = platform::View::make<platform::Label>(
        platform::Rect(kCaptionInset, kCaptionTop, width - 2 * kCaptionInset, layout.captionHeight));
    caption->setNumberOfLines(lines);
    // In a large font the text shrinks rather than spill out of its box onto the rows below.
    caption->setAdjustsFontSizeToFitWidth(true);
    caption->setTextAlignment(alignment);
    caption->setTextColor(BKThemeTextColor());
    caption->setBackgroundColor(platform::Color::clear());
    caption->setFont(BKLanguageFont());
    caption->setText(text);
    band->addSubview(caption);
    return band;
}

double BKStepCaptionHeaderHeight(double width, double headerHeight, double captionHeight,
                                 std::string_view key, int lines) {
    return BKStepCaptionHeaderHeightWithText(width, headerHeight, captionHeight, BKLocalizedString(key),
                                             lines);
}

double BKStepCaptionHeaderHeightWithText(double width, double headerHeight, double captionHeight,
                                         const std::string& text, int lines) {
    // Only the header height matters to the table; the caption box is discarded.
    return layStepCaption(width, headerHeight, captionHeight, text, lines).headerHeight;
}
