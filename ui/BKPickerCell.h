#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Label;
class PickerView;
} // namespace platform

// A form row holding a choice list: a caption above a picker. The prototype that makes the cell puts
// both views into it and links them here; the cell holds them weakly and owns nothing. The screen
// that fills the row is the picker's data source and delegate.
class BKPickerCell : public platform::TableViewCell {
public:
    explicit BKPickerCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                          std::string reuseIdentifier = {});
    std::string className() const override { return "BKPickerCell"; }

    std::shared_ptr<platform::Label> customTextLabel() const { return customTextLabel_.lock(); }
    void setCustomTextLabel(const std::shared_ptr<platform::Label>& label) { customTextLabel_ = label; }
    std::shared_ptr<platform::PickerView> listPicker() const { return listPicker_.lock(); }
    void setListPicker(const std::shared_ptr<platform::PickerView>& picker) { listPicker_ = picker; }

    // The caption takes the language font at the settings' size, her text colour (BKThemeTextColor) and
    // the language's alignment and
    // shrinks to fit its width; then the cell doubles its own height (origin and width kept), which
    // the table keeps as the row's height when its delegate gives none.
    void awakeFromNib() override;

private:
    std::weak_ptr<platform::Label> customTextLabel_;
    std::weak_ptr<platform::PickerView> listPicker_;
};
