#include "ui/BKConfirmationHeaders.h"

#include "ui/BKStepCaptionHeader.h"

namespace {

constexpr double kSummaryBandHeight = 30;
constexpr double kSummaryCaptionHeight = 30;
constexpr double kEntryBandHeight = 50;
constexpr double kEntryCaptionHeight = 50;

} // namespace

std::shared_ptr<platform::View> BKConfirmationSummaryHeader(double width) {
    return BKMakeStepCaptionHeader(width, kSummaryBandHeight, kSummaryCaptionHeight,
                                   platform::TextAlignment::Right, "APPLICATION_UI_STEP1PART1");
}

std::shared_ptr<platform::View> BKConfirmationEntryHeader(double width) {
    return BKMakeStepCaptionHeader(width, kEntryBandHeight, kEntryCaptionHeight,
                                   platform::TextAlignment::Center, "APPLICATION_UI_STEP1PART2");
}
