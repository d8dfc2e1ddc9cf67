#pragma once

#include "platform/view/TableViewCell.h"
#include "ui/BKCaptionRowLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
class TextField;
} // namespace platform

// The caption-and-field row of the forms, with a second caption and field for rows that show two
// values (receipts, transfer steps, limits) and a bank icon. The prototype that makes the cell puts
// the views it needs into it and links them here; the cell holds them weakly and owns nothing, and
// a prototype may leave any of them out.
class BKTextFieldCell : public platform::TableViewCell {
public:
    explicit BKTextFieldCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                             std::string reuseIdentifier = {});
    std::string className() const override { return "BKTextFieldCell"; }

    std::shared_ptr<platform::TextField> textValue() const { return textValue_.lock(); }
    void setTextValue(const std::shared_ptr<platform::TextField>& field) { textValue_ = field; }
    std::shared_ptr<platform::Label> customTextLabel() const { return customTextLabel_.lock(); }
    void setCustomTextLabel(const std::shared_ptr<platform::Label>& label) { customTextLabel_ = label; }
    std::shared_ptr<platform::TextField> textValue2() const { return textValue2_.lock(); }
    void setTextValue2(const std::shared_ptr<platform::TextField>& field) { textValue2_ = field; }
    std::shared_ptr<platform::Label> customTextLabel2() const { return customTextLabel2_.lock(); }
    void setCustomTextLabel2(const std::shared_ptr<platform::Label>& label) { customTextLabel2_ = label; }
    std::shared_ptr<platform::ImageView> bankIconImageView() const { return bankIconImageView_.lock(); }
    void setBankIconImageView(const std::shared_ptr<platform::ImageView>& view) { bankIconImageView_ = view; }

    // Both captions and both fields take the language font at the settings' size and the language's
    // alignment; the captions shrink to fit their width, and a field's text shrinks to fit its width
    // while it is not being edited, down to the smallest size the settings offer. The captions, and the
    // fields but one on a band of its own (an opaque background), take her text colour as it reads on
    // her background, a field's placeholder a fainter one (BKThemeTextColor, BKThemePlaceholderColor).
    // The bank icon stays as the prototype made it.
    void awakeFromNib() override;

    // A caption-and-field row (ui/BKFormTable.h) lays its caption and its field out as its layout says,
    // in whatever height the table gives the row; a prototype that places its views itself has none.
    const std::optional<BKCaptionRowLayout>& captionRowLayout() const { return captionRowLayout_; }
    void setCaptionRowLayout(std::optional<BKCaptionRowLayout> layout);
    void layoutSubviews() override;

private:
    std::weak_ptr<platform::TextField> textValue_;
    std::weak_ptr<platform::Label> customTextLabel_;
    std::weak_ptr<platform::TextField> textValue2_;
    std::weak_ptr<platform::Label> customTextLabel2_;
    std::weak_ptr<platform::ImageView> bankIconImageView_;
    std::optional<BKCaptionRowLayout> captionRowLayout_;
};
