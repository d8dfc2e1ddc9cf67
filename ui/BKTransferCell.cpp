/*
 * Gives the cell's linked labels the language font and the theme text colour when the cell wakes
 * from its nib.
 */
#include "ui/BKTransferCell.h"

#include "platform/view/Label.h"
#include "ui/BKTheme.h"

BKTransferCell::BKTransferCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

void BKTransferCell::awakeFromNib() {
    for (const auto& label : {titleLabel(), valueLabel()}) {
        // Skips a label that was never linked or has already been released.
        if (!label)
            continue;
        label->setFont(BKLanguageFont());
        label->setTextColor(BKThemeTextColor());
    }
}
