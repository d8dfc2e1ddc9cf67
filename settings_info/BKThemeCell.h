#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
}

// The settings table's theme row: a cell with one small square image at each end of its content
// view. The cell owns both image views (they are subviews of its content view, made with the cell);
// whoever fills the row sets their images.
class BKThemeCell : public platform::TableViewCell {
public:
    static constexpr double kImageSide = 30;
    static constexpr double kImageMargin = 10;

    explicit BKThemeCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                         std::string reuseIdentifier = {});
    std::string className() const override { return "BKThemeCell"; }

    const std::shared_ptr<platform::ImageView>& leftImageView() const { return leftImageView_; }
    const std::shared_ptr<platform::ImageView>& rightImageView() const { return rightImageView_; }

    // The base's layout, then the two squares centred vertically at the content view's ends.
    void layoutSubviews() override;

protected:
    void didMake() override;

private:
    std::shared_ptr<platform::ImageView> leftImageView_;
    std::shared_ptr<platform::ImageView> rightImageView_;
};
