#include "settings_info/BKSettingRowCells.h"

#include "core/BKUtility.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/Switch.h"
#include "platform/view/TableView.h"
#include "ui/BKSettingCell.h"
#include "ui/BKTheme.h"

namespace {
constexpr double kCellMargin = 10;
constexpr double kSettingIconSide = 28;
} // namespace

std::shared_ptr<BKSettingCell> BKMakeSettingRowCell(const std::string& reuseIdentifier, double width,
                                                    double rowHeight, bool withSwitch) {
    auto cell = platform::View::make<BKSettingCell>(platform::TableViewCellStyle::Default, reuseIdentifier);
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    auto icon = platform::View::make<platform::ImageView>();
    auto caption = platform::View::make<platform::Label>();
    cell->contentView()->addSubview(icon);
    cell->contentView()->addSubview(caption);
    cell->setIconImageView(icon);
    cell->setCustomLabel(caption);
    if (withSwitch) {
        auto onOff = platform::View::make<platform::Switch>();
        cell->contentView()->addSubview(onOff);
        cell->setSwitchOnOff(onOff);
    }
    BKLayOutSettingRowCell(*cell);
    return cell;
}

void BKLayOutSettingRowCell(BKSettingCell& cell) {
    const double width = cell.frame().width();
    const double rowHeight = cell.frame().height();
    const bool english = BKUtility::sharedUtility().Language() == 1;
    const auto switchSize = platform::Switch::FixedSize;
    auto onOff = cell.switchOnOff();
    // What the switch takes on the far side, margin included; the caption ends before it.
    const double switchRoom = onOff ? switchSize.width + kCellMargin : 0;
    if (auto icon = cell.iconImageView()) {
        const double iconX = english ? kCellMargin : width - kCellMargin - kSettingIconSide;
        icon->setFrame(
            platform::Rect(iconX, (rowHeight - kSettingIconSide) / 2, kSettingIconSide, kSettingIconSide));
    }
    if (auto caption = cell.customLabel()) {
        const double captionX = english ? 2 * kCellMargin + kSettingIconSide : kCellMargin + switchRoom;
        caption->setFrame(
            platform::Rect(captionX, 0, width - 3 * kCellMargin - kSettingIconSide - switchRoom, rowHeight));
        caption->setFont(BKLanguageFont());
        caption->setTextAlignment(BKLanguageTextAlignment());
    }
    if (onOff) {
        const double switchX = english ? width - kCellMargin - switchSize.width : kCellMargin;
        onOff->setFrame(platform::Rect(switchX, (rowHeight - switchSize.height) / 2, switchSize.width,
                                       switchSize.height));
    }
}

void BKRegisterSettingRowCells(platform::TableView& table, double rowHeight) {
    const double width = table.bounds().width();
    for (const bool withSwitch : {false, true}) {
        const std::string identifier = withSwitch ? kBKSettingSwitchCell : kBKSettingDefaultCell;
        table.registerCellFactory(identifier, [identifier, width, rowHeight, withSwitch] {
            return BKMakeSettingRowCell(identifier, width, rowHeight, withSwitch);
        });
    }
}
