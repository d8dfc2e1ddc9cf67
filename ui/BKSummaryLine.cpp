#include "ui/BKSummaryLine.h"

#include "platform/view/Label.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <cmath>

namespace {

// How far the lines of a summary line keep off its row's top and bottom, beyond the caption rows' inset.
constexpr double kSummaryLineClearance = 2;

} // namespace

void BKShowSummaryLine(platform::Label& label, std::string text) {
    label.setNumberOfLines(0);
    label.setLineBreakMode(platform::LineBreakMode::WordWrap);
    // A word wider than the row (a long number) shrinks rather than breaks.
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(BKSmallestOfferedScale(label.font()));
    label.setText(std::move(text));
}

double BKSummaryLineRowHeight(double width, std::string_view text, double rowHeight) {
    const double textWidth = std::max(0.0, width - 2 * platform::kTableCellMargin);
    const double lines = platform::TextMetrics::shared().measure(text, BKLanguageFont(), textWidth, 0).height;
    return std::max(rowHeight, std::ceil(lines + 2 * (kBKCaptionRowInset + kSummaryLineClearance)));
}
