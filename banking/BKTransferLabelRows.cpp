#include "banking/BKTransferLabelRows.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKFormTable.h"
#include "ui/BKTheme.h"
#include "ui/BKTransferCell.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTitleShare = 0.4;
// How far a title that shrinks to fit may shrink, as the prototype sets it.
constexpr double kTitleMinimumScale = 0.5;
constexpr int kTitleLines = 2;
// How far a value's lines keep off the insets of a row grown for them.
constexpr double kLabelRowValueClearance = 2;

BKValueFitting accountSummaryFitting(int row) {
    return row == BKAccountTransferSummary::kOwnerRow ? BKValueFitting::Wraps
                                                      : BKValueFitting::ShrinksThenWraps;
}

const std::string& accountSummaryValue(int row, const BKAccountTransferSummary& summary) {
    switch (row) {
    case BKAccountTransferSummary::kSourceRow:
        return summary.source;
    case BKAccountTransferSummary::kOwnerRow:
        return summary.owner;
    case BKAccountTransferSummary::kDestinationRow:
        return summary.destination;
    default:
        return summary.amount;
    }
}
} // namespace

std::shared_ptr<BKTransferCell> BKMakeTransferLabelCell(double width) {
    auto cell = platform::View::make<BKTransferCell>(platform::TableViewCellStyle::Default,
                                                     std::string(kBKTransferLabelCellIdentifier));
    cell->setFrame(platform::Rect(0, 0, width, kBKFormRowHeight));
    // The content view takes the cell's size now, so that its subviews follow it to the row's.
    cell->layoutIfNeeded();
    const BKCaptionColumns columns = BKCaptionAndValueColumns(width, kTitleShare);
    auto title = platform::View::make<platform::Label>(columns.captionFrame(kBKFormRowHeight));
    // The value keeps off the row's edges as the title does, where the separators lie.
    auto value = platform::View::make<platform::Label>(platform::Rect(
        columns.valueX, kBKCaptionRowInset, columns.valueWidth, kBKFormRowHeight - 2 * kBKCaptionRowInset));
    for (const auto& label : {title, value}) {
        // Both take the height of the row, lower or higher than the cell was made for.
        label->setAutoresizingMask(platform::AutoresizingFlexibleHeight);
        label->setTextAlignment(BKLanguageTextAlignment());
        label->setBackgroundColor(platform::Color::clear());
        cell->contentView()->addSubview(label);
    }
    cell->setTitleLabel(title);
    cell->setValueLabel(value);
    cell->awakeFromNib();
    return cell;
}

void BKRegisterTransferLabelCells(platform::TableView& table) {
    const double width = table.bounds().width();
    table.registerCellFactory(std::string(kBKTransferLabelCellIdentifier),
                              [width] { return BKMakeTransferLabelCell(width); });
}

void BKFillTransferLabelRow(BKTransferCell& cell, const std::string& title, const std::string& value,
                            bool titleShrinks, BKValueFitting fitting) {
    cell.setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    cell.setBackgroundColor(BKUtility::sharedUtility().BackgroundColor());
    if (auto label = cell.titleLabel()) {
        label->setText(title);
        // A title that does not shrink to its width takes a second line, and shrinks only when two
        // lines in a large font do not fit the row.
        label->setNumberOfLines(titleShrinks ? 1 : kTitleLines);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(kTitleMinimumScale);
    }
    if (auto label = cell.valueLabel())
        BKShowFittedValue(*label, value, BKLanguageFont(), fitting);
}

double BKTransferLabelRowHeight(double width, double rowHeight, const std::string& value,
                                BKValueFitting fitting) {
    const BKCaptionColumns columns = BKCaptionAndValueColumns(width, kTitleShare);
    const BKValueFit fit = BKFitValue(value, BKLanguageFont(), columns.valueWidth, fitting);
    if (!fit.wraps)
        return rowHeight;
    return std::max(rowHeight, std::ceil(fit.height + 2 * kBKCaptionRowInset + 2 * kLabelRowValueClearance));
}

void BKFillAccountTransferSummaryRow(BKTransferCell& cell, int row, const BKAccountTransferSummary& summary) {
    switch (row) {
    case BKAccountTransferSummary::kSourceRow:
        BKFillTransferLabelRow(cell, BKLocalizedString("APPLICATION_UI_ACCOUNTNUMBER"), summary.source, false,
                               accountSummaryFitting(row));
        break;
    case BKAccountTransferSummary::kOwnerRow:
        BKFillTransferLabelRow(cell, BKLocalizedString("APPLICATION_UI_RECEIPTNAME"), summary.owner, true,
                               accountSummaryFitting(row));
        break;
    case BKAccountTransferSummary::kDestinationRow:
        BKFillTransferLabelRow(cell, BKLocalizedString(summary.destinationTitleKey), summary.destination,
                               true, accountSummaryFitting(row));
        break;
    default:
        BKFillTransferLabelRow(cell, summary.amountTitle, summary.amount, false, accountSummaryFitting(row));
        break;
    }
}

double BKAccountTransferSummaryRowHeight(double width, double rowHeight, int row,
                                         const BKAccountTransferSummary& summary) {
    return BKTransferLabelRowHeight(width, rowHeight, accountSummaryValue(row, summary),
                                    accountSummaryFitting(row));
}
