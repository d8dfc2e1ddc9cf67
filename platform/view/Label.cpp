/*
 * Draws the label's string with a TextStyle built from its properties, centred vertically, and
 * measures it through the shared TextMetrics. Setting the text or the font asks for a redraw. The
 * other setters do not.
 */
#include "platform/view/Label.h"

#include "platform/view/GraphicsContext.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/TextStyle.h"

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
    // A one-line label is measured with width 0; a multi-line one gets the offered width.
    const double width = numberOfLines_ == 1 ? 0 : size.width;
    return TextMetrics::shared().measure(text_, font_, width, numberOfLines_);
}

std::string Label::dumpAttributes() const {
    return "text=\"" + text_ + "\"";
}

TextStyle Label::textStyle() const {
    TextStyle style;
    style.font = font_;
    // A disabled label draws in a fixed grey, whatever its text colour.
    style.color = enabled_ ? textColor_ : Color::withWhite(0.56, 1);
    style.alignment = alignment_;
    style.numberOfLines = numberOfLines_;
    style.lineBreakMode = lineBreakMode_;
    if (adjustsFontSize_)
        style.minimumScaleFactor = minimumScaleFactor_ > 0 ? minimumScaleFactor_ : kDefaultMinimumScaleFactor;
    style.underlined = underlined_;
    style.underlineColor = underlineColor_;
    style.verticalAlignment = TextVerticalAlignment::Center;
    return style;
}

void Label::drawRect(GraphicsContext& context, Rect rect) {
    // Empty text draws nothing, not even a shadow.
    if (text_.empty())
        return;
    if (shadowColor_)
        context.setShadow(shadowOffset_, 0, shadowColor_);
    context.drawText(text_, rect, textStyle());
}

} // namespace platform
