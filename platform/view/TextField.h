#pragma once

#include "platform/view/Button.h"
#include "platform/view/Control.h"
#include "platform/view/Font.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TextField;

// Told of a text field's editing; held weakly. Every question answers yes unless overridden.
// Calls arrive on the main thread, during the user's action; the delegate may change the field
// (its text, its focus) from inside them.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    virtual bool textFieldShouldEndEditing(TextField&) { return true; }
    virtual void textFieldDidEndEditing(TextField&) {}
    // Asked before every user change: replace the UTF-16 range [location, location + length) of the
    // shown text with `replacement` (empty for a deletion). A paste is one change.
    virtual bool textFieldShouldChangeCharactersInRangeReplacementString(TextField&, std::size_t /*location*/,
                                                                         std::size_t /*length*/,
                                                                         const std::string& /*replacement*/) {
        return true;
    }
    virtual bool textFieldShouldClear(TextField&) { return true; }
    virtual bool textFieldShouldReturn(TextField&) { return true; }
};

enum class TextBorderStyle { None = 0, Line = 1, Bezel = 2, RoundedRect = 3 };
// When an overlay view (left, right, clear button) shows.
enum class TextFieldViewMode { Never = 0, WhileEditing = 1, UnlessEditing = 2, Always = 3 };

// A one-line text input.
//
// Text set from code (setText) sends no event and asks nobody. A user's change (typing, a paste,
// backspace, the clear button) is one change: typed keys must be keys the keyboard type has (a paste
// may bring anything), what it brings is read by the field's input reading when it has one, the
// delegate is asked with the exact range and replacement, and if it agrees the change is applied and
// EditingChanged is sent. The user can only change the text while the field is
// editing (the first responder).
//
// The text lives in the base: storedText() is what the toolkit edits, shows and measures. text() is
// virtual so that a subclass can give it its own meaning (the plain digits of a formatted amount)
// while the shown text stays the stored one. A secure field shows one bullet per character; its
// text is never logged.
//
// Focus: becomeFirstResponder asks textFieldShouldBeginEditing, clears the text when
// clearsOnBeginEditing is on, sends EditingDidBegin, tells the delegate and brings the keyboard up;
// resignFirstResponder asks textFieldShouldEndEditing, sends EditingDidEnd, tells the delegate and
// lets the keyboard go (unless another text input is taking over). A field that leaves its window
// while editing stops editing without asking.
class TextField : public Control, public KeyInput {
public:
    explicit TextField(Rect frame = Rect());
    std::string className() const override { return "TextField"; }

    // --- Text -----------------------------------------------------------------------------------
    virtual std::string text() const { return stored_; }
    virtual void setText(std::string text);
    const std::string& storedText() const { return stored_; }
    // What the field shows: the stored text, or bullets in a secure field.
    std::string displayedText() const;
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    // The colour the placeholder is drawn in; null (as a field starts) draws it in the platform's light
    // grey, as a phone's field draws a placeholder it was given no colour for.
    const ColorRef& placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(ColorRef color);

    const Font& font() const { return font_; }
    void setFont(Font font);
    const ColorRef& textColor() const { return textColor_; }
    void setTextColor(ColorRef color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);
    bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
    void setClearsOnBeginEditing(bool clears) { clearsOnBeginEditing_ = clears; }
    // When on, text too wide for the field is drawn smaller, down to minimumFontSize (half the font's
    // size when that is 0), while the field is not being edited. A placeholder, which cannot scroll,
    // shrinks so whether this is on or not.
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool on);
    double minimumFontSize() const { return minimumFontSize_; }
    void setMinimumFontSize(double size);
    TextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TextBorderStyle style);
    ContentVerticalAlignment contentVerticalAlignment() const { return verticalAlignment_; }
    void setContentVerticalAlignment(ContentVerticalAlignment alignment);

    // --- Keyboard -------------------------------------------------------------------------------
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    // How the field reads what a user's change brings (keys or a paste) before anyone judges it: the
    // keyboard still judges the keys as they were typed, then the delegate, the text and
    // EditingChanged see what the reading made of them (a digit field reads every script's digits as
    // ASCII ones). None, the default, takes the text as it comes. Text set from code is not read.
    using InputReading = std::string (*)(std::string_view);
    InputReading inputReading() const { return inputReading_; }
    void setInputReading(InputReading reading) { inputReading_ = reading; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    AutocorrectionType autocorrectionType() const { return autocorrection_; }
    void setAutocorrectionType(AutocorrectionType type) { autocorrection_ = type; }
    AutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
    void setAutocapitalizationType(AutocapitalizationType type) { autocapitalization_ = type; }

    // --- Overlay views ----------------------------------------------------------------------------
    // The left and right views are subviews of the field, shown by their modes.
    const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    TextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(TextFieldViewMode mode);
    const std::shared_ptr<View>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> view);
    TextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(TextFieldViewMode mode);
    TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(TextFieldViewMode mode) { clearButtonMode_ = mode; }
    // Whether the clear button shows now (it never shows over an empty text).
    bool isClearButtonShown() const;

    // --- Geometry hooks (subclasses override them) -------------------------------------------------
    // Where the text is drawn when not editing: the bounds less the border's margin and the shown
    // overlay views.
    virtual Rect textRectForBounds(Rect bounds) const;
    // Where the text is drawn while editing; the text rect by default.
    virtual Rect editingRectForBounds(Rect bounds) const;
    // Where the placeholder is drawn; the text rect by default.
    virtual Rect placeholderRectForBounds(Rect bounds) const;
    virtual Rect leftViewRectForBounds(Rect bounds) const;
    virtual Rect rightViewRectForBounds(Rect bounds) const;
    // The rect the text (or placeholder) is drawn in now, for the renderer.
    Rect currentTextRect() const;
    // How drawRect draws the shown text (or the placeholder) in currentTextRect, colour aside: one line
    // in the middle; the text shrinks to the minimum while not editing when adjustsFontSizeToFitWidth
    // is on, the placeholder always does. While editing, a text wider than the rect scrolls: it lies
    // against the rect's edge where its line ends (the right of a line that reads left to right), so
    // that the caret and what was typed last stay in sight, and its start is clipped. A field that only
    // shows its text may draw it otherwise (on several lines).
    virtual TextStyle textStyle() const;
    // The colour drawRect draws in: the text colour (black when null) for the shown text, the
    // placeholder's colour for the placeholder.
    ColorRef shownTextColor() const;
    void layoutSubviews() override;
    // The border of the style, then the shown text (or the placeholder) and, while editing, the
    // caret. A subclass that draws a box of its own draws it, then calls this for the text.
    void drawRect(GraphicsContext& context, Rect rect) override;

    // --- Delegate and focus -----------------------------------------------------------------------
    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextFieldDelegate>& delegate) { delegate_ = delegate; }

    bool isEditing() const { return editing_; }
    bool canBecomeFirstResponder() const override { return isEnabled(); }
    // Fails (false, nobody asked) when the field is disabled or not in a window.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void didMoveToWindow() override;
    // A tap puts the focus in the field.
    void touchesEnded(const Touch& touch) override;

    // --- The user's keys (KeyInput) ----------------------------------------------------------------
    bool insertText(std::string_view text) override;
    bool pasteText(std::string_view text) override;
    bool deleteBackward() override;
    // textFieldShouldReturn; when it agrees, EditingDidEndOnExit. The focus stays: the delegate
    // resigns it when it wants the keyboard gone.
    void pressReturnKey() override;
    bool replaceAllText(std::string_view text, TextSource source) override;
    // The clear button, when it shows: puts the focus in the field, asks textFieldShouldClear, then
    // empties the text and sends EditingChanged.
    bool tapClearButton();

private:
    bool applyUserChange(const TextChange& change, TextSource source);
    void endEditingWithoutAsking();
    bool isOverlayShown(TextFieldViewMode mode) const;
    void updateOverlayViews();

    std::string stored_;
    std::string placeholder_;
    ColorRef placeholderColor_;
    Font font_ = Font::systemFontOfSize(17);
    ColorRef textColor_ = Color::rgba(0, 0, 0, 1);
    TextAlignment alignment_ = TextAlignment::Left;
    bool secure_ = false;
    bool clearsOnBeginEditing_ = false;
    bool adjustsFontSize_ = false;
    double minimumFontSize_ = 0;
    TextBorderStyle borderStyle_ = TextBorderStyle::None;
    ContentVerticalAlignment verticalAlignment_ = ContentVerticalAlignment::Center;
    KeyboardType keyboardType_ = KeyboardType::Default;
    InputReading inputReading_ = nullptr;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    AutocorrectionType autocorrection_ = AutocorrectionType::Default;
    AutocapitalizationType autocapitalization_ = AutocapitalizationType::Sentences;
    std::shared_ptr<View> leftView_;
    std::shared_ptr<View> rightView_;
    TextFieldViewMode leftViewMode_ = TextFieldViewMode::Never;
    TextFieldViewMode rightViewMode_ = TextFieldViewMode::Never;
    TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
    std::weak_ptr<TextFieldDelegate> delegate_;
    bool editing_ = false;
};

} // namespace platform
