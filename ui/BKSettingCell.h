#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
class Switch;
} // namespace platform

// A row of the settings list: an icon, a caption and an on/off switch. The screen that fills the
// row sets them; loading changes nothing.
// The prototype that makes the cell puts the views into it and links them here; the cell holds
// them weakly and owns nothing.
class BKSettingCell : public platform::TableViewCell {
public:
    explicit BKSettingCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                           std::string reuseIdentifier = {});
    std::string className() const override { return "BKSettingCell"; }

    std::shared_ptr<platform::ImageView> iconImageView() const { return iconImageView_.lock(); }
    void setIconImageView(const std::shared_ptr<platform::ImageView>& view) { iconImageView_ = view; }
    std::shared_ptr<platform::Label> customLabel() const { return customLabel_.lock(); }
    void setCustomLabel(const std::shared_ptr<platform::Label>& view) { customLabel_ = view; }
    std::shared_ptr<platform::Switch> switchOnOff() const { return switchOnOff_.lock(); }
    void setSwitchOnOff(const std::shared_ptr<platform::Switch>& view) { switchOnOff_ = view; }

private:
    std::weak_ptr<platform::ImageView> iconImageView_;
    std::weak_ptr<platform::Label> customLabel_;
    std::weak_ptr<platform::Switch> switchOnOff_;
};
