/*
 * Builds the prototype cells for picker rows and switch rows, and registers factories for them on
 * a table. Each make function creates the cell, sizes it, adds a caption label and its control to
 * the content view, and hands both to the cell through its setters. Only then does it call
 * awakeFromNib, so the cell's own setup finds its parts in place. The register functions read the
 * table's width once, when they are called, and capture it in the factory, so every later cell
 * uses that width even if the table is resized.
 */
#include "mobile_qr_transfers/BKChoiceRowCells.h"

#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/PickerView.h"
#include "platform/view/Switch.h"
#include "platform/view/TableView.h"
#include "ui/BKPickerCell.h"
#include "ui/BKSettingCell.h"
#include "ui/BKTheme.h"

namespace {
constexpr double kCellMargin = 10;
constexpr double kPickerCaptionHeight = 30;
} // namespace

std::shared_ptr<BKPickerCell> BKMakePickerRowCell(const std::string& reuseIdentifier, double width,
                                                  double rowHeight) {
    auto cell = platform::View::make<BKPickerCell>(platform::TableViewCellStyle::Default, reuseIdentifier);
    // The frame is half the row height because the cell doubles it when it loads. The caption
    // takes the top 30 points, and the picker takes the rest: with a rowHeight of 200, the picker
    // sits at y 30 and is 170 high.
    cell->setFrame(platform::Rect(0, 0, width, rowHeight / 2));
    auto caption = platform::View::make<platform::Label>(
        platform::Rect(kCellMargin, 0, width - 2 * kCellMargin, kPickerCaptionHeight));
    auto picker = platform::View::make<platform::PickerView>(
        platform::Rect(0, kPickerCaptionHeight, width, rowHeight - kPickerCaptionHeight));
    cell->contentView()->addSubview(caption);
    cell->contentView()->addSubview(picker);
    cell->setCustomTextLabel(caption);
    cell->setListPicker(picker);
    // This call comes last, after both setters have given the cell its caption and picker.
    cell->awakeFromNib();
    return cell;
}

void BKRegisterPickerRowCells(platform::TableView& table, const std::string& reuseIdentifier,
                              double rowHeight) {
    const double width = table.bounds().width();
    // The lambda captures the identifier, the width and the height by value, so the factory does
    // not depend on the caller's strings or on the table's later bounds.
    table.registerCellFactory(reuseIdentifier, [reuseIdentifier, width, rowHeight] {
        return BKMakePickerRowCell(reuseIdentifier, width, rowHeight);
    });
}

std::shared_ptr<BKSettingCell> BKMakeSwitchRowCell(const std::string& reuseIdentifier, double width,
                                                   double rowHeight) {
    auto cell = platform::View::make<BKSettingCell>(platform::TableViewCellStyle::Default, reuseIdentifier);
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    const auto switchSize = platform::Switch::FixedSize;
    // Only a language value of 1 gets the left-to-right layout; any other value puts the caption
    // on the right and the switch on the left.
    const bool english = BKUtility::sharedUtility().Language() == 1;
    // With a width of 320, a margin of 10 and a switch 51 wide, the caption is 239 wide. In
    // English the caption is at x 10 and the switch at x 259; otherwise the switch is at x 10 and
    // the caption at x 71.
    const double captionWidth = width - 3 * kCellMargin - switchSize.width;
    const double captionX = english ? kCellMargin : 2 * kCellMargin + switchSize.width;
    const double switchX = english ? width - kCellMargin - switchSize.width : kCellMargin;
    auto caption =
        platform::View::make<platform::Label>(platform::Rect(captionX, 0, captionWidth, rowHeight));
    caption->setFont(BKLanguageFont());
    caption->setTextAlignment(BKLanguageTextAlignment());
    auto onOff = platform::View::make<platform::Switch>(
        platform::Rect(switchX, (rowHeight - switchSize.height) / 2, switchSize.width, switchSize.height));
    cell->contentView()->addSubview(caption);
    cell->contentView()->addSubview(onOff);
    cell->setCustomLabel(caption);
    cell->setSwitchOnOff(onOff);
    cell->awakeFromNib();
    return cell;
}

void BKRegisterSwitchRowCells(platform::TableView& table, const std::string& reuseIdentifier,
                              double rowHeight) {
    const double width = table.bounds().width();
    table.registerCellFactory(reuseIdentifier, [reuseIdentifier, width, rowHeight] {
        return BKMakeSwitchRowCell(reuseIdentifier, width, rowHeight);
    });
}
