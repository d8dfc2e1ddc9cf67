#include "platform/view/Label.h"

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

} // namespace platform
