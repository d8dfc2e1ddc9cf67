#include "settings_info/BKMessageCell.h"

#include "platform/view/Label.h"
#include "ui/BKTheme.h"

BKMessageCell::BKMessageCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

std::shared_ptr<BKMessageCell> BKMessageCell::makePrototype(double width, double rowHeight) {
    constexpr double margin = 15;
    auto cell = platform::View::make<BKMessageCell>(platform::TableViewCellStyle::Default, kIdentifier);
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    // The content view takes the row's width before the lines go in: made at a cell's first width, it
    // would widen them by the difference later, and on a wide screen a right-aligned line would end
    // beyond the screen's edge.
    cell->layoutIfNeeded();
    const double contentWidth = cell->contentView()->bounds().width();
    const auto line = [&](double y) {
        auto label = platform::View::make<platform::Label>(
            platform::Rect(margin, y, contentWidth - 2 * margin, rowHeight / 2 - 8));
        label->setTextAlignment(BKLanguageTextAlignment());
        label->setTextColor(BKThemeTextColor());
        // The row's delete control narrows the content in editing mode; the lines narrow with it.
        label->setAutoresizingMask(platform::AutoresizingFlexibleWidth);
        cell->contentView()->addSubview(label);
        return label;
    };
    cell->setMessageLabel(line(8));
    cell->setDateTimeLabel(line(rowHeight / 2));
    return cell;
}
