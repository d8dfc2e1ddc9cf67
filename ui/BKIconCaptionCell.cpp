/*
 * Builds an icon-and-caption row in code, mirrored by language. At a width of 320, a margin of 10
 * and an icon of 40, English puts the icon at x 10 and the caption from x 60, 250 wide. Any other
 * language puts the icon at x 270 and the caption from x 10, ending at 260.
 */
#include "ui/BKIconCaptionCell.h"

#include "core/BKUtility.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "ui/BKTheme.h"

BKIconCaptionCell::BKIconCaptionCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

void BKIconCaptionCell::layOutIconAndCaption(double width, double height, double margin, double iconSide) {
    setFrame(platform::Rect(0, 0, width, height));
    // The content view is sized to the new bounds before the subviews are placed inside it.
    contentView()->setFrame(bounds());
    // Only Language() == 1 counts as English here; every other value lays the row out from the
    // right.
    const bool english = BKUtility::sharedUtility().Language() == 1;
    const double iconX = english ? margin : width - margin - iconSide;
    const double captionX = english ? 2 * margin + iconSide : margin;
    auto icon = platform::View::make<platform::ImageView>(
        platform::Rect(iconX, (height - iconSide) / 2, iconSide, iconSide));
    auto caption = platform::View::make<platform::Label>(
        platform::Rect(captionX, 0, width - 3 * margin - iconSide, height));
    caption->setFont(BKLanguageFont());
    caption->setTextColor(BKThemeTextColor());
    caption->setTextAlignment(BKLanguageTextAlignment());
    contentView()->addSubview(icon);
    contentView()->addSubview(caption);
    // The links are weak, so the content view's subviews are what keep the icon and the caption
    // alive.
    setIconImageView(icon);
    setCustomLabel(caption);
}
