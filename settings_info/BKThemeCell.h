#pragma once

#include "ui/BKSettingCell.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
}

// The settings list's theme row ("themeCell"): a settings row whose caption says what it opens and whose
// icon is two small colour samples, `leftImageView` and `rightImageView`, standing where the other rows
// have theirs. As in the other rows, the prototype that makes the cell puts the views into it and links
// them here (settings_info/BKSettingRowCells.h); the cell holds them weakly and the screen sets their
// images.
class BKThemeCell : public BKSettingCell {
public:
    explicit BKThemeCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                         std::string reuseIdentifier = {});
    std::string className() const override { return "BKThemeCell"; }

    std::shared_ptr<platform::ImageView> leftImageView() const { return leftImageView_.lock(); }
    void setLeftImageView(const std::shared_ptr<platform::ImageView>& view) { leftImageView_ = view; }
    std::shared_ptr<platform::ImageView> rightImageView() const { return rightImageView_.lock(); }
    void setRightImageView(const std::shared_ptr<platform::ImageView>& view) { rightImageView_ = view; }

private:
    std::weak_ptr<platform::ImageView> leftImageView_;
    std::weak_ptr<platform::ImageView> rightImageView_;
};
