#include "platform/view/Label.h"

#include "platform/view/GraphicsContext.h"
#include "platform/view/TextMetrics.h"

namespace platform {

Label::Label(Rect frame) : View(frame) {
    setUserInteractionEnabled(false);
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    setNeedsDisplay();
}

void Label::setFont(Font font) {
    font_ = std::move(font);
    setNeedsDisplay();
}

Size Label::sizeThatFits(Size size) const {
    const double width = numberOfLines_ == 1 ? 0 : size.width;
    return TextMetrics::shared().measure(text_, font_, width, numberOfLines_);
}

std::string Label::dumpAttributes() const {
    return "text=\"" + text_ + "\"";
}

void Label::drawRect(GraphicsContext& context, Rect rect) {
    if (text_.empty())
        return;
    TextStyle style;
    style.font = font_;
    style.color = enabled_ ? textColor_ : Color::withWhite(0.56, 1);
    style.alignment = alignment_;
    style.numberOfLines = numberOfLines_;
    style.lineBreakMode = lineBreakMode_;
    style.minimumScaleFactor = adjustsFontSize_ ? minimumScaleFactor_ : 0;
    style.underlined = underlined_;
    style.underlineColor = underlineColor_;
    style.verticalAlignment = TextVerticalAlignment::Center;
    if (shadowColor_)
        context.setShadow(shadowOffset_, 0, shadowColor_);
    context.drawText(text_, rect, style);
}

} // namespace platform
