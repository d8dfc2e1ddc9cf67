#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Label;
}

// A title-and-value row of the confirmation and information screens. The prototype that makes the
// cell puts both labels into it and links them here; the cell holds them weakly and owns nothing.
class BKTransferCell : public platform::TableViewCell {
public:
    explicit BKTransferCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                            std::string reuseIdentifier = {});
    std::string className() const override { return "BKTransferCell"; }

    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<platform::Label>& label) { titleLabel_ = label; }
    std::shared_ptr<platform::Label> valueLabel() const { return valueLabel_.lock(); }
    void setValueLabel(const std::shared_ptr<platform::Label>& label) { valueLabel_ = label; }

    // Both labels take the language font at the settings' size and her text colour as it reads on her
    // background (BKThemeTextColor); their alignment stays the prototype's.
    void awakeFromNib() override;

private:
    std::weak_ptr<platform::Label> titleLabel_;
    std::weak_ptr<platform::Label> valueLabel_;
};
