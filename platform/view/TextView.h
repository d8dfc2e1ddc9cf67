#pragma once

#include "platform/view/Font.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TextStyle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TextView;

// Told of a text view's editing (and, being a scroll-view delegate, of its scrolling); held weakly.
// Questions answer yes unless overridden.
class TextViewDelegate : public ScrollViewDelegate {
public:
    virtual bool textViewShouldBeginEditing(TextView&) { return true; }
    virtual void textViewDidBeginEditing(TextView&) {}
    virtual bool textViewShouldEndEditing(TextView&) { return true; }
    virtual void textViewDidEndEditing(TextView&) {}
    // Asked before every user change: replace the UTF-16 range [location, location + length) with
    // `text` (empty for a deletion, "\n" for the return key).
    virtual bool textViewShouldChangeTextInRangeReplacementText(TextView&, std::size_t /*location*/,
                                                                std::size_t /*length*/,
                                                                const std::string& /*text*/) {
        return true;
    }
    // After every change the user made (never after setText).
    virtual void textViewDidChange(TextView&) {}
};

// Scrolling, multi-line text. When editable, a tap puts the focus in it and the user types into it
// as into a text field: each change is asked of the delegate with its exact range, applied, then
// reported by textViewDidChange; the return key types a line break. A text view that is not editable
// takes no focus and passes its touches on. The content size follows the text.
class TextView : public ScrollView, public KeyInput {
public:
    explicit TextView(Rect frame = Rect());
    std::string className() const override { return "TextView"; }
    // Its text, as a label's: what a person reads in it shows in a screen's dump and can be waited for.
    std::string dumpAttributes() const override { return "text=\"" + text_ + "\""; }

    const std::string& text() const { return text_; }
    // Sets the text from code: no delegate call.
    void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(Font font);
    const ColorRef& textColor() const { return textColor_; }
    void setTextColor(ColorRef color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    bool isEditable() const { return editable_; }
    // Turning editing off while the view is editing ends the editing without asking.
    void setEditable(bool editable);
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    // The margin between the view's edges and the text.
    EdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(EdgeInsets insets);
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }

    // Also the scroll view's delegate.
    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextViewDelegate>& delegate);

    bool isEditing() const { return editing_; }
    bool canBecomeFirstResponder() const override { return editable_; }
    // Fails (false, nobody asked) when not editable or not in a window.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void didMoveToWindow() override;
    void touchesBegan(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;

    bool insertText(std::string_view text) override;
    bool pasteText(std::string_view text) override;
    bool deleteBackward() override;
    bool replaceAllText(std::string_view text, TextSource source) override;
    // Types a line break.
    void pressReturnKey() override;

    void layoutSubviews() override;
    // The size that shows the whole text at the width asked (the view's own width when none is
    // asked): that width, and the text's wrapped height with the insets.
    Size sizeThatFits(Size size) const override;
    // The text, wrapped at the view's width inside the insets, scrolled with the content and clipped to
    // the view's bounds (a scroll view's).
    void drawRect(GraphicsContext& context, Rect rect) override;
    // Where the text is drawn, in the content's points: inside the insets and the lines' padding, as tall
    // as the whole wrapped text; and the style it is drawn with.
    Rect textRect() const;
    TextStyle textStyle() const;

private:
    bool applyUserChange(const TextChange& change, TextSource source);
    void endEditingWithoutAsking();
    void updateContentSize();
    double heightForWidth(double width) const;

    std::string text_;
    Font font_ = Font::systemFontOfSize(12);
    ColorRef textColor_ = Color::rgba(0, 0, 0, 1);
    TextAlignment alignment_ = TextAlignment::Left;
    bool editable_ = true;
    bool selectable_ = true;
    EdgeInsets textContainerInset_{8, 0, 8, 0};
    KeyboardType keyboardType_ = KeyboardType::Default;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    std::weak_ptr<TextViewDelegate> delegate_;
    bool editing_ = false;
};

} // namespace platform
