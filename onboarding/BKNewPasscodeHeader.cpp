/*
 * Builds the new-passcode caption, the header view that shows it, and the height that header
 * needs. The text joins two localised strings with ".\n", so the instruction and the passcode rule
 * sit on separate lines. The header is a plain view holding one centred label inset by the margin
 * on both sides. The height function measures the same text in the same font and inset width, so a
 * header given that height does not clip the label.
 */
#include "onboarding/BKNewPasscodeHeader.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/view/Label.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/View.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <cmath>

std::string BKNewPasscodeHeaderText() {
    return platform::formatTemplate("%@.\n%@", {BKLocalizedString("APPLICATION_UI_ENTERPASSCODEFORGENERATE"),
                                                BKLocalizedString("APPLICATION_UI_PASSCODELENGTH")});
}

std::shared_ptr<platform::View> BKNewPasscodeHeader(double width, double height, int lines) {
    return BKOnboardingCaptionHeader(BKNewPasscodeHeaderText(), width, height, lines);
}

double BKNewPasscodeHeaderHeight(double width, double height) {
    constexpr double kCaptionPadding = 5;
    const double caption =
        platform::TextMetrics::shared()
            .measure(BKNewPasscodeHeaderText(), BKLanguageFont(), width - 2 * kBKNewPasscodeHeaderMargin, 0)
            .height;
    // Worked example: a caption measuring 47.2 points gives ceil(47.2 + 10) = 58, and a requested
    // height of 70 still wins over it.
    return std::max(height, std::ceil(caption + 2 * kCaptionPadding));
}

std::shared_ptr<platform::View> BKOnboardingCaptionHeader(const std::string& text, double width,
                                                          double height, int lines) {
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, height));
    auto caption = platform::View::make<platform::Label>(
        platform::Rect(kBKNewPasscodeHeaderMargin, 0, width - 2 * kBKNewPasscodeHeaderMargin, height));
    caption->setNumberOfLines(lines);
    caption->setAdjustsFontSizeToFitWidth(true);
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setTextColor(BKThemeTextColor());
    caption->setBackgroundColor(platform::Color::clear());
    caption->setFont(BKLanguageFont());
    caption->setText(text);
    header->addSubview(caption);
    return header;
}
