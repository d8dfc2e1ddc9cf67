#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// An icon-and-caption row (such as the add rows of the saved-entry form). The screen that fills
// the row sets the icon and the caption; loading changes nothing.
// The prototype that makes the cell puts the views into it and links them here; the cell holds
// them weakly and owns nothing.
class BKOtherServiceCell : public platform::TableViewCell {
public:
    explicit BKOtherServiceCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                                std::string reuseIdentifier = {});
    std::string className() const override { return "BKOtherServiceCell"; }

    std::shared_ptr<platform::ImageView> iconImageView() const { return iconImageView_.lock(); }
    void setIconImageView(const std::shared_ptr<platform::ImageView>& view) { iconImageView_ = view; }
    std::shared_ptr<platform::Label> customLabel() const { return customLabel_.lock(); }
    void setCustomLabel(const std::shared_ptr<platform::Label>& view) { customLabel_ = view; }

private:
    std::weak_ptr<platform::ImageView> iconImageView_;
    std::weak_ptr<platform::Label> customLabel_;
};
