#include "ui/BKConfirmationHeaders.h"

#include "ui/BKStepCaptionHeader.h"

namespace {

constexpr double kSummaryBandHeight = 30;
constexpr double kSummaryCaptionHeight = 30;
constexpr double kEntryBandHeight = 50;
// The caption ends at the band's foot, so that two lines in a large font stay above the first row.
constexpr double kEntryCaptionHeight = kEntryBandHeight - 10;

} // namespace

std::shared_ptr<platform::View> BKConfirmationSummaryHeader(double width, std::string_view key) {
    return BKMakeStepCaptionHeader(width, kSummaryBandHeight, kSummaryCaptionHeight,
                                   platform::TextAlignment::Right, key);
}

std::shared_ptr<platform::View> BKConfirmationEntryHeader(double width, std::string_view key) {
    return BKMakeStepCaptionHeader(width, kEntryBandHeight, kEntryCaptionHeight,
                                   platform::TextAlignment::Center, key);
}
