#include "ui/BKStepCaptionHeader.h"

#include "core/BKLocalization.h"
#include "platform/view/View.h"
#include "ui/BKTheme.h"

namespace {
constexpr double kCaptionTop = 10;
constexpr double kCaptionInset = 10;
} // namespace

std::shared_ptr<platform::View> BKMakeStepCaptionHeader(double width, double bandHeight, double captionHeight,
                                                        platform::TextAlignment alignment,
                                                        std::string_view key, int lines) {
    return BKMakeStepCaptionHeaderWithText(width, bandHeight, captionHeight, alignment,
                                           BKLocalizedString(key), lines);
}

std::shared_ptr<platform::View> BKMakeStepCaptionHeaderWithText(double width, double bandHeight,
                                                                double captionHeight,
                                                                platform::TextAlignment alignment,
                                                                const std::string& text, int lines) {
    auto band = platform::View::make<platform::View>(platform::Rect(0, 0, width, bandHeight));
    auto caption = platform::View::make<platform::Label>(
        platform::Rect(kCaptionInset, kCaptionTop, width - 2 * kCaptionInset, captionHeight));
    caption->setNumberOfLines(lines);
    // In a large font the text shrinks rather than spill out of its box onto the rows below.
    caption->setAdjustsFontSizeToFitWidth(true);
    caption->setTextAlignment(alignment);
    caption->setTextColor(platform::Color::rgb255(135, 135, 140));
    caption->setBackgroundColor(platform::Color::clear());
    caption->setFont(BKLanguageFont());
    caption->setText(text);
    band->addSubview(caption);
    return band;
}
