#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Label;
class TextField;
} // namespace platform

// A row with a value field and a value caption. Loading changes nothing.
// The prototype that makes the cell puts the views into it and links them here; the cell holds
// them weakly and owns nothing.
class BKMobileCell : public platform::TableViewCell {
public:
    explicit BKMobileCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                          std::string reuseIdentifier = {});
    std::string className() const override { return "BKMobileCell"; }

    std::shared_ptr<platform::TextField> valueTextField() const { return valueTextField_.lock(); }
    void setValueTextField(const std::shared_ptr<platform::TextField>& view) { valueTextField_ = view; }
    std::shared_ptr<platform::Label> valueTextLabel() const { return valueTextLabel_.lock(); }
    void setValueTextLabel(const std::shared_ptr<platform::Label>& view) { valueTextLabel_ = view; }

private:
    std::weak_ptr<platform::TextField> valueTextField_;
    std::weak_ptr<platform::Label> valueTextLabel_;
};
