#include "banking/BKTransferLabelRows.h"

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
} // namespace

std::shared_ptr<BKTransferCell> BKMakeTransferLabelCell(double width) {
    auto cell = platform::View::make<BKTransferCell>(platform::TableViewCellStyle::Default,
                                                     std::string(kBKTransferLabelCellIdentifier));
    cell->setFrame(platform::Rect(0, 0, width, kBKFormRowHeight));
    const BKCaptionColumns columns = BKCaptionAndValueColumns(width, kTitleShare);
    auto title = platform::View::make<platform::Label>(
        platform::Rect(columns.captionX, 0, columns.captionWidth, kBKFormRowHeight));
    auto value = platform::View::make<platform::Label>(
        platform::Rect(columns.valueX, 0, columns.valueWidth, kBKFormRowHeight));
    for (const auto& label : {title, value}) {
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
        label->setAdjustsFontSizeToFitWidth(titleShrinks);
        label->setMinimumScaleFactor(titleShrinks ? kTitleMinimumScale : 0);
    }
    if (auto label = cell.valueLabel())
        label->setText(value);
}
