#include "banking/BKTransferLabelRows.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKFormTable.h"
#include "ui/BKTheme.h"
#include "ui/BKTransferCell.h"

namespace {
constexpr double kTitleShare = 0.4;
// How far a title that shrinks to fit may shrink, as the prototype sets it.
constexpr double kTitleMinimumScale = 0.5;
constexpr int kTitleLines = 2;
} // namespace

std::shared_ptr<BKTransferCell> BKMakeTransferLabelCell(double width) {
    auto cell = platform::View::make<BKTransferCell>(platform::TableViewCellStyle::Default,
                                                     std::string(kBKTransferLabelCellIdentifier));
    cell->setFrame(platform::Rect(0, 0, width, kBKFormRowHeight));
    // The content view takes the cell's size now, so that its subviews follow it to the row's.
    cell->layoutIfNeeded();
    const BKCaptionColumns columns = BKCaptionAndValueColumns(width, kTitleShare);
    auto title = platform::View::make<platform::Label>(columns.captionFrame(kBKFormRowHeight));
    auto value = platform::View::make<platform::Label>(
        platform::Rect(columns.valueX, 0, columns.valueWidth, kBKFormRowHeight));
    for (const auto& label : {title, value}) {
        // Both keep the height of a row lower than the cell was made for.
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
                            bool titleShrinks) {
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
        label->setText(value);
}

void BKFillAccountTransferSummaryRow(BKTransferCell& cell, int row, const BKAccountTransferSummary& summary) {
    switch (row) {
    case BKAccountTransferSummary::kSourceRow:
        BKFillTransferLabelRow(cell, BKLocalizedString("APPLICATION_UI_ACCOUNTNUMBER"), summary.source,
                               false);
        break;
    case BKAccountTransferSummary::kOwnerRow:
        BKFillTransferLabelRow(cell, BKLocalizedString("APPLICATION_UI_RECEIPTNAME"), summary.owner, true);
        break;
    case BKAccountTransferSummary::kDestinationRow:
        BKFillTransferLabelRow(cell, BKLocalizedString(summary.destinationTitleKey), summary.destination,
                               true);
        break;
    default:
        BKFillTransferLabelRow(cell, summary.amountTitle, summary.amount, false);
        break;
    }
}
