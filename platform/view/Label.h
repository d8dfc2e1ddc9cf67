#pragma once

#include "platform/view/Font.h"
#include "platform/view/View.h"

#include <string>

namespace platform {

struct TextStyle;

enum class TextAlignment { Left = 0, Center = 1, Right = 2, Justified = 3, Natural = 4 };
enum class LineBreakMode { WordWrap = 0, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

// A piece of text on screen.
class Label : public View {
public:
    explicit Label(Rect frame = Rect());
    std::string className() const override { return "Label"; }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(Font font);
    const ColorRef& textColor() const { return textColor_; }
    void setTextColor(ColorRef color) { textColor_ = std::move(color); }
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment) { alignment_ = alignment; }
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines) { numberOfLines_ = lines; }
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode) { lineBreakMode_ = mode; }
    // When on, text too large for the label is drawn smaller, down to minimumScaleFactor of the font
    // (half the font when that is 0).
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool on) { adjustsFontSize_ = on; }
    double minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(double f) { minimumScaleFactor_ = f; }
    bool isUnderlined() const { return underlined_; }
    // The text underlined (attributed text with a single underline).
    void setUnderlined(bool on) { underlined_ = on; }
    // The underline's colour; null (the default) draws it in the text's colour.
    const ColorRef& underlineColor() const { return underlineColor_; }
    void setUnderlineColor(ColorRef color) { underlineColor_ = std::move(color); }
    const ColorRef& shadowColor() const { return shadowColor_; }
    void setShadowColor(ColorRef color) { shadowColor_ = std::move(color); }
    Size shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(Size offset) { shadowOffset_ = offset; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    // How drawRect draws the text in the bounds (from platform/view/TextStyle.h).
    TextStyle textStyle() const;

    Size sizeThatFits(Size size) const override;
    std::string dumpAttributes() const override;
    void drawRect(GraphicsContext& context, Rect rect) override;

private:
    std::string text_;
    Font font_ = Font::systemFontOfSize(17);
    ColorRef textColor_ = Color::rgba(0, 0, 0, 1);
    TextAlignment alignment_ = TextAlignment::Left;
    int numberOfLines_ = 1;
    LineBreakMode lineBreakMode_ = LineBreakMode::TruncateTail;
    bool adjustsFontSize_ = false;
    double minimumScaleFactor_ = 0;
    bool underlined_ = false;
    ColorRef underlineColor_;
    ColorRef shadowColor_;
    Size shadowOffset_{0, -1};
    bool enabled_ = true;
};

} // namespace platform
