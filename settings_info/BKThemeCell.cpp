#include "settings_info/BKThemeCell.h"

#include "platform/view/ImageView.h"

#include <algorithm>

BKThemeCell::BKThemeCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

void BKThemeCell::didMake() {
    platform::TableViewCell::didMake();
    leftImageView_ = platform::View::make<platform::ImageView>();
    rightImageView_ = platform::View::make<platform::ImageView>();
    contentView()->addSubview(leftImageView_);
    contentView()->addSubview(rightImageView_);
    setNeedsLayout();
}

void BKThemeCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    if (!leftImageView_ || !rightImageView_)
        return; // not made through View::make, so never set up
    const auto content = contentView()->bounds().size;
    const double side = std::min(kImageSide, content.height);
    const double y = (content.height - side) / 2;
    leftImageView_->setFrame(platform::Rect(kImageMargin, y, side, side));
    rightImageView_->setFrame(platform::Rect(content.width - kImageMargin - side, y, side, side));
}
