/*
 * Wraps BKMakeStepCaptionHeader and BKStepCaptionHeaderHeight with the confirmation's fixed sizes:
 * a 50-point header, a 30-point right-aligned caption for the summary, and a 40-point centred
 * caption for the entry. Each view builder and its height function pass the same numbers, so a
 * table's header view matches the height it reports.
 */
#include "ui/BKConfirmationHeaders.h"

#include "ui/BKStepCaptionHeader.h"

namespace {

constexpr double kSummaryCaptionHeight = 30;
// 50 minus 10 gives a 40-point caption box that reaches down the header.
constexpr double kEntryCaptionHeight = kBKConfirmationHeaderHeight - 10;

} // namespace

std::shared_ptr<platform::View> BKConfirmationSummaryHeader(double width, std::string_view key) {
    return BKMakeStepCaptionHeader(width, kBKConfirmationHeaderHeight, kSummaryCaptionHeight,
                                   platform::TextAlignment::Right, key);
}

std::shared_ptr<platform::View> BKConfirmationEntryHeader(double width, std::string_view key) {
    return BKMakeStepCaptionHeader(width, kBKConfirmationHeaderHeight, kEntryCaptionHeight,
                                   platform::TextAlignment::Center, key);
}

double BKConfirmationSummaryHeaderHeight(double width, std::string_view key) {
    return BKStepCaptionHeaderHeight(width, kBKConfirmationHeaderHeight, kSummaryCaptionHeight, key);
}

double BKConfirmationEntryHeaderHeight(double width, std::string_view key) {
    return BKStepCaptionHeaderHeight(width, kBKConfirmationHeaderHeight, kEntryCaptionHeight, key);
}
