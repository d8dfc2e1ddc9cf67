#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Label;
class TextField;
} // namespace platform
class VXCountryPicker;

// The form row that carries a caption, a text field and a country picker. The prototype that makes
// the cell puts the three views into it and links them here; the cell holds them weakly and owns
// nothing. Loading styles the caption and field for the language and preselects Iran.
class BKTextFieldNCountry : public platform::TableViewCell {
public:
    explicit BKTextFieldNCountry(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                                 std::string reuseIdentifier = {});
    std::string className() const override { return "BKTextFieldNCountry"; }

    std::shared_ptr<platform::TextField> textValue() const { return textValue_.lock(); }
    void setTextValue(const std::shared_ptr<platform::TextField>& field) { textValue_ = field; }
    std::shared_ptr<platform::Label> customTextLabel() const { return customTextLabel_.lock(); }
    void setCustomTextLabel(const std::shared_ptr<platform::Label>& label) { customTextLabel_ = label; }
    std::shared_ptr<VXCountryPicker> countryPicker() const { return countryPicker_.lock(); }
    void setCountryPicker(const std::shared_ptr<VXCountryPicker>& picker) { countryPicker_ = picker; }

    // The caption and field take the language font at the settings' size and the language's
    // alignment, the caption shrinks to fit its width, and the picker turns to Iran without telling
    // its delegate. Missing outlets are skipped.
    void awakeFromNib() override;

private:
    std::weak_ptr<platform::TextField> textValue_;
    std::weak_ptr<platform::Label> customTextLabel_;
    std::weak_ptr<VXCountryPicker> countryPicker_;
};
