#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// An icon-and-caption row: a square icon on the side where the language starts to read and a caption
// beside it. The screen that fills the row sets the icon and the caption; loading changes nothing.
// The prototype that makes the cell puts the views into it and links them here (layOutIconAndCaption);
// the cell holds them weakly and owns nothing. Its kinds differ only in the rows they are named for.
class BKIconCaptionCell : public platform::TableViewCell {
public:
    std::shared_ptr<platform::ImageView> iconImageView() const { return iconImageView_.lock(); }
    void setIconImageView(const std::shared_ptr<platform::ImageView>& view) { iconImageView_ = view; }
    std::shared_ptr<platform::Label> customLabel() const { return customLabel_.lock(); }
    void setCustomLabel(const std::shared_ptr<platform::Label>& view) { customLabel_ = view; }

    // Makes the row `width` by `height` and puts in it, and links, an empty icon `iconSide` square,
    // `margin` in from the reading side and centred in height, and a caption in the language's font and
    // alignment and her text colour (BKThemeTextColor), as high as the row, from a margin beside the icon to
    // a margin before the other edge.
    void layOutIconAndCaption(double width, double height, double margin, double iconSide);

protected:
    BKIconCaptionCell(platform::TableViewCellStyle style, std::string reuseIdentifier);

private:
    std::weak_ptr<platform::ImageView> iconImageView_;
    std::weak_ptr<platform::Label> customLabel_;
};
