/*
 * Builds and lays out the settings list's rows. BKRegisterSettingRowCells gives the table one
 * factory per prototype. Each factory calls BKMakeSettingRowCell, which adds the image views, the
 * caption and, for a switch row, the switch, sets the frame and then calls BKLayOutSettingRowCell.
 * That layout reads the cell's frame and the current language, so it can run again on a reused
 * cell, but only after the frame is set.
 */
#include "settings_info/BKSettingRowCells.h"

#include "core/BKUtility.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/Switch.h"
#include "platform/view/TableView.h"
#include "settings_info/BKThemeCell.h"
#include "ui/BKSettingCell.h"
#include "ui/BKTheme.h"

namespace {
constexpr double kCellMargin = 10;
constexpr double kSettingIconSide = 28;
// The theme row's two colour samples share the icon's square, the right one over the left one's corner.
constexpr double kThemeSampleSide = 18;
// The samples' corners are rounded and clipped in BKMakeSettingRowCell.
constexpr double kThemeSampleCornerRadius = 3;

// Each image view is added to the cell's content view before the cell keeps it.
std::shared_ptr<platform::ImageView> makeImageIn(BKSettingCell& cell) {
    auto image = platform::View::make<platform::ImageView>();
    cell.contentView()->addSubview(image);
    return image;
}
} // namespace

std::shared_ptr<BKSettingCell> BKMakeSettingRowCell(const std::string& reuseIdentifier, double width,
                                                    double rowHeight) {
    std::shared_ptr<BKSettingCell> cell;
    // The theme row gets the two samples, and no icon view is created for it here.
    if (reuseIdentifier == kBKSettingThemeCell) {
        auto theme =
            platform::View::make<BKThemeCell>(platform::TableViewCellStyle::Default, reuseIdentifier);
        theme->setLeftImageView(makeImageIn(*theme));
        theme->setRightImageView(makeImageIn(*theme));
        for (const auto& sample : {theme->leftImageView(), theme->rightImageView()}) {
            sample->layer().setCornerRadius(kThemeSampleCornerRadius);
            sample->setClipsToBounds(true);
        }
        cell = theme;
    } else {
        cell = platform::View::make<BKSettingCell>(platform::TableViewCellStyle::Default, reuseIdentifier);
        cell->setIconImageView(makeImageIn(*cell));
    }
    // The frame is set before layout, because BKLayOutSettingRowCell takes the width and height
    // from it.
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    auto caption = platform::View::make<platform::Label>();
    cell->contentView()->addSubview(caption);
    cell->setCustomLabel(caption);
    if (reuseIdentifier == kBKSettingSwitchCell) {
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
    // Language value 1 counts as English, and every other value is laid out right to left. On a
    // 320-wide row, the icon sits at x 10 in English and at x 282 otherwise.
    const bool english = BKUtility::sharedUtility().Language() == 1;
    const auto switchSize = platform::Switch::FixedSize;
    auto onOff = cell.switchOnOff();
    // What the switch takes on the far side, margin included; the caption ends before it.
    const double switchRoom = onOff ? switchSize.width + kCellMargin : 0;
    const double iconX = english ? kCellMargin : width - kCellMargin - kSettingIconSide;
    // The icon is centred vertically: a 44-high row puts it at y 8.
    const double iconY = (rowHeight - kSettingIconSide) / 2;
    if (auto icon = cell.iconImageView())
        icon->setFrame(platform::Rect(iconX, iconY, kSettingIconSide, kSettingIconSide));
    if (auto* theme = dynamic_cast<BKThemeCell*>(&cell)) {
        // The offset is 28 − 18 = 10. The left sample covers the top-left of the icon square and
        // the right one the bottom-right, overlapping by 8 points each way.
        const double far = kSettingIconSide - kThemeSampleSide;
        if (auto left = theme->leftImageView())
            left->setFrame(platform::Rect(iconX, iconY, kThemeSampleSide, kThemeSampleSide));
        if (auto right = theme->rightImageView())
            right->setFrame(platform::Rect(iconX + far, iconY + far, kThemeSampleSide, kThemeSampleSide));
    }
    if (auto caption = cell.customLabel()) {
        // The caption's width is the row width less three margins, the icon and the switch's room.
        // A 320-wide row without a switch gives 262. In English the caption spans 48 to 310, and
        // otherwise 10 to 272, leaving a margin before the icon.
        const double captionX = english ? 2 * kCellMargin + kSettingIconSide : kCellMargin + switchRoom;
        caption->setFrame(
            platform::Rect(captionX, 0, width - 3 * kCellMargin - kSettingIconSide - switchRoom, rowHeight));
        caption->setFont(BKLanguageFont());
        caption->setTextAlignment(BKLanguageTextAlignment());
        caption->setTextColor(BKThemeTextColor());
    }
    if (onOff) {
        // The switch sits on the side opposite the icon, one margin from the edge, and is centred
        // vertically.
        const double switchX = english ? width - kCellMargin - switchSize.width : kCellMargin;
        onOff->setFrame(platform::Rect(switchX, (rowHeight - switchSize.height) / 2, switchSize.width,
                                       switchSize.height));
    }
}

void BKRegisterSettingRowCells(platform::TableView& table, double rowHeight) {
    // The width is read once at registration. Cells made later keep that width even if the table's
    // bounds change.
    const double width = table.bounds().width();
    // Each identifier is copied into a std::string and captured by value, so each factory keeps
    // its own name.
    for (const std::string identifier : {kBKSettingDefaultCell, kBKSettingSwitchCell, kBKSettingThemeCell}) {
        table.registerCellFactory(identifier, [identifier, width, rowHeight] {
            return BKMakeSettingRowCell(identifier, width, rowHeight);
        });
    }
}
