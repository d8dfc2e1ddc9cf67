#include "ui/BKConfirmationHeaders.h"

#include "core/BKLocalization.h"
#include "platform/view/Label.h"
#include "platform/view/View.h"
#include "ui/BKTheme.h"

#include <string_view>

namespace {

constexpr double kCaptionTop = 10;
constexpr double kCaptionInset = 10;
constexpr double kSummaryBandHeight = 30;
constexpr double kSummaryCaptionHeight = 30;
constexpr double kEntryBandHeight = 50;
constexpr double kEntryCaptionHeight = 50;

std::shared_ptr<platform::View> headerView(double width, double bandHeight, double captionHeight,
                                           platform::TextAlignment alignment, std::string_view key) {
    auto band = platform::View::make<platform::View>(platform::Rect(0, 0, width, bandHeight));
    auto caption = platform::View::make<platform::Label>(
        platform::Rect(kCaptionInset, kCaptionTop, width - 2 * kCaptionInset, captionHeight));
    caption->setNumberOfLines(2);
    caption->setTextAlignment(alignment);
    caption->setTextColor(platform::Color::rgb255(135, 135, 140));
    caption->setBackgroundColor(platform::Color::clear());
    caption->setFont(BKLanguageFont());
    caption->setText(BKLocalizedString(key));
    band->addSubview(caption);
    return band;
}

} // namespace

std::shared_ptr<platform::View> BKConfirmationSummaryHeader(double width) {
    return headerView(width, kSummaryBandHeight, kSummaryCaptionHeight, platform::TextAlignment::Right,
                      "APPLICATION_UI_STEP1PART1");
}

std::shared_ptr<platform::View> BKConfirmationEntryHeader(double width) {
    return headerView(width, kEntryBandHeight, kEntryCaptionHeight, platform::TextAlignment::Center,
                      "APPLICATION_UI_STEP1PART2");
}
