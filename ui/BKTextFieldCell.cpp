#include "ui/BKTextFieldCell.h"

#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/TextField.h"
#include "ui/BKTheme.h"

namespace {

constexpr int kCaptionLines = 2;

void styleField(const std::shared_ptr<platform::TextField>& field) {
    if (!field)
        return;
    // A field on a band of its own (a receipt's value) keeps the colour its band was chosen for; one on the
    // screen's background takes her text colour.
    const auto& band = field->backgroundColor();
    if (!band || band->alpha() < 1) {
        field->setTextColor(BKThemeTextColor());
        field->setPlaceholderColor(BKThemePlaceholderColor());
    }
    field->setFont(BKLanguageFont());
    field->setTextAlignment(BKLanguageTextAlignment());
    // A number too wide for the field, once it is typed, shows whole and smaller rather than cut; while
    // it is typed the field scrolls it.
    field->setAdjustsFontSizeToFitWidth(true);
    field->setMinimumFontSize(static_cast<double>(BKOfferedFontSizes().front()));
}

void styleCaption(const std::shared_ptr<platform::Label>& caption) {
    if (!caption)
        return;
    caption->setTextColor(BKThemeTextColor());
    caption->setFont(BKLanguageFont());
    caption->setTextAlignment(BKLanguageTextAlignment());
    // A caption longer than its column takes a second line and shrinks until it fits the row.
    caption->setNumberOfLines(kCaptionLines);
    caption->setAdjustsFontSizeToFitWidth(true);
}

} // namespace

BKTextFieldCell::BKTextFieldCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

void BKTextFieldCell::awakeFromNib() {
    styleField(textValue());
    styleCaption(customTextLabel());
    styleField(textValue2());
    styleCaption(customTextLabel2());
}

void BKTextFieldCell::setCaptionRowLayout(std::optional<BKCaptionRowLayout> layout) {
    captionRowLayout_ = std::move(layout);
    setNeedsLayout();
}

void BKTextFieldCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    if (!captionRowLayout_)
        return;
    const double height = contentView()->bounds().height();
    if (auto caption = customTextLabel())
        caption->setFrame(captionRowLayout_->captionFrame(height));
    if (auto field = textValue())
        field->setFrame(captionRowLayout_->valueFrame(height));
}
