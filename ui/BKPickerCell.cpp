/*
 * A picker row: when it wakes from its nib it styles its caption from the theme and language, then
 * enlarges its own frame.
 */
#include "ui/BKPickerCell.h"

#include "platform/view/Label.h"
#include "platform/view/PickerView.h"
#include "ui/BKTheme.h"

BKPickerCell::BKPickerCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

void BKPickerCell::awakeFromNib() {
    if (auto caption = customTextLabel()) {
        caption->setFont(BKLanguageFont());
        caption->setTextColor(BKThemeTextColor());
        caption->setTextAlignment(BKLanguageTextAlignment());
        caption->setAdjustsFontSizeToFitWidth(true);
    }
    // The current height is doubled, for example 44 becomes 88, so every call doubles it again.
    platform::Rect doubled = frame();
    doubled.size.height *= 2;
    setFrame(doubled);
}
