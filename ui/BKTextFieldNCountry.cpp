/*
 * Styles the caption, field and country picker once the prototype has loaded and linked them: the
 * text views take the language's font and alignment, and the picker starts on the country code
 * "IR". Any view that is not linked is skipped.
 */
#include "ui/BKTextFieldNCountry.h"

#include "platform/view/Label.h"
#include "platform/view/TextField.h"
#include "ui/BKTheme.h"
#include "ui/VXCountryPicker.h"

BKTextFieldNCountry::BKTextFieldNCountry(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

void BKTextFieldNCountry::awakeFromNib() {
    if (auto field = textValue()) {
        field->setFont(BKLanguageFont());
        field->setTextAlignment(BKLanguageTextAlignment());
    }
    if (auto caption = customTextLabel()) {
        caption->setFont(BKLanguageFont());
        caption->setTextAlignment(BKLanguageTextAlignment());
        caption->setAdjustsFontSizeToFitWidth(true);
    }
    if (auto picker = countryPicker())
        picker->setSelectedCountryCode("IR");
}
