/*
 * Keeps a scrolling text view's content size equal to its text measured by the shared metric, and
 * runs editing as a focus handshake with the delegate and the shared keyboard. Setters that change
 * the text's size (text, font, insets) recompute the content size and redraw, while colour and
 * alignment only redraw. becomeFirstResponder, resignFirstResponder and endEditingWithoutAsking
 * keep editing_ in step with responder status and tell the delegate, then the keyboard. Every user
 * edit goes through applyUserChange, which checks, asks, splices the text by UTF-16 range, and
 * then reports.
 */
#include "platform/view/TextView.h"

#include "platform/foundation/Text.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/Window.h"

#include <algorithm>

namespace platform {

namespace {
// The padding of the text inside its container, on the left and right.
constexpr double LinePadding = 5;
} // namespace

TextView::TextView(Rect frame) : ScrollView(frame) {}

void TextView::setText(std::string text) {
    text_ = std::move(text);
    updateContentSize();
    setNeedsDisplay();
}

void TextView::setFont(Font font) {
    font_ = std::move(font);
    updateContentSize();
    setNeedsDisplay();
}

void TextView::setTextColor(ColorRef color) {
    textColor_ = std::move(color);
    setNeedsDisplay();
}

void TextView::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void TextView::setTextContainerInset(EdgeInsets insets) {
    textContainerInset_ = insets;
    updateContentSize();
    setNeedsDisplay();
}

void TextView::setEditable(bool editable) {
    editable_ = editable;
    if (!editable && editing_) {
        // Holds a strong reference so the view outlives the resign and the delegate call, even if
        // they drop every other owner.
        auto keep = shared_from_this();
        // Calls the base Responder directly, skipping this class's override, so the delegate is
        // not asked textViewShouldEndEditing.
        Responder::resignFirstResponder();
        endEditingWithoutAsking();
    }
}

void TextView::setDelegate(const std::shared_ptr<TextViewDelegate>& delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

double TextView::heightForWidth(double width) const {
    // The insets and 5 points of padding on each side come off the width. With the default insets
    // and the default estimate, one short 12-point line measures 14.4 high, rounded up to 15, so
    // the height is 15 + 8 + 8 = 31.
    const double textWidth =
        std::max(0.0, width - textContainerInset_.left - textContainerInset_.right - 2 * LinePadding);
    const Size text = TextMetrics::shared().measure(text_, font_, textWidth, 0);
    return text.height + textContainerInset_.top + textContainerInset_.bottom;
}

void TextView::updateContentSize() {
    const double width = bounds().size.width;
    setContentSize(Size{width, heightForWidth(width)});
}

Size TextView::sizeThatFits(Size size) const {
    // A width of zero or less falls back to the view's own width.
    const double width = size.width > 0 ? size.width : bounds().size.width;
    return Size{width, heightForWidth(width)};
}

Rect TextView::textRect() const {
    const double width = bounds().size.width;
    const double textWidth =
        std::max(0.0, width - textContainerInset_.left - textContainerInset_.right - 2 * LinePadding);
    // This is the whole wrapped text's height, not the visible part, so the rectangle can be
    // taller than the view; drawing clips it.
    const double textHeight = heightForWidth(width) - textContainerInset_.top - textContainerInset_.bottom;
    return Rect(textContainerInset_.left + LinePadding, textContainerInset_.top, textWidth, textHeight);
}

TextStyle TextView::textStyle() const {
    TextStyle style;
    style.font = font_;
    style.color = textColor_;
    style.alignment = alignment_;
    return style;
}

void TextView::drawRect(GraphicsContext& context, Rect) {
    if (text_.empty())
        return;
    context.drawText(text_, textRect(), textStyle());
}

void TextView::layoutSubviews() {
    // Bounds changes mark layout as needed, so a new width re-wraps the text here.
    updateContentSize();
}

// --- Focus ----------------------------------------------------------------------------------------

bool TextView::becomeFirstResponder() {
    // Already editing with focus: succeed without asking the delegate again.
    if (editing_ && isFirstResponder())
        return true;
    if (!canBecomeFirstResponder() || !window())
        return false;
    auto keep = std::static_pointer_cast<TextView>(shared_from_this());
    if (auto d = delegate(); d && !d->textViewShouldBeginEditing(*this))
        return false;
    Keyboard::FocusHandoff handoff;
    if (!Responder::becomeFirstResponder())
        return false;
    // Set before didBeginEditing, so the delegate sees isEditing() as true.
    editing_ = true;
    if (auto d = delegate())
        d->textViewDidBeginEditing(*this);
    // The delegate's callback may have ended editing or moved the focus; the keyboard is then
    // never told, and the call fails.
    if (!editing_ || !isFirstResponder())
        return false;
    Keyboard::shared().inputDidBeginEditing(keep, keyboardType_, returnKeyType_);
    return true;
}

bool TextView::resignFirstResponder() {
    // Not editing: a plain resign, with no delegate question.
    if (!editing_)
        return Responder::resignFirstResponder();
    auto keep = shared_from_this();
    if (auto d = delegate(); d && !d->textViewShouldEndEditing(*this))
        return false;
    // Once the delegate agrees, editing ends whatever the base resign returns.
    Responder::resignFirstResponder();
    endEditingWithoutAsking();
    return true;
}

void TextView::endEditingWithoutAsking() {
    if (!editing_)
        return;
    // Cleared before the callbacks, so a reentrant call stops at the guard, and each editing
    // session ends once.
    editing_ = false;
    if (auto d = delegate())
        d->textViewDidEndEditing(*this);
    Keyboard::shared().inputDidEndEditing(*this);
}

void TextView::didMoveToWindow() {
    // Leaving the window ends editing without asking, since focus cannot stay off screen.
    if (editing_ && !window()) {
        auto keep = shared_from_this();
        endEditingWithoutAsking();
    }
}

void TextView::touchesBegan(const Touch& touch) {
    // An editable view keeps its touches from the scroll view.
    if (!editable_)
        ScrollView::touchesBegan(touch);
}

void TextView::touchesEnded(const Touch& touch) {
    if (!editable_) {
        ScrollView::touchesEnded(touch);
        return;
    }
    if (!editing_)
        becomeFirstResponder();
}

// --- The user's keys ------------------------------------------------------------------------------

bool TextView::applyUserChange(const TextChange& change, TextSource source) {
    // The order of checks is editing, keyboard type (for typed keys only; pastes skip it), then
    // the delegate. Nothing changes until all three agree.
    if (!editing_ || !editable_)
        return false;
    if (source == TextSource::Keys && !keyboardTypeAccepts(keyboardType_, change.replacement))
        return false;
    auto keep = shared_from_this();
    if (auto d = delegate(); d && !d->textViewShouldChangeTextInRangeReplacementText(
                                      *this, change.location, change.length, change.replacement))
        return false;
    // Offsets are UTF-16 units. For example, replaceAllText("x") on "ab" replaces {0, 2}, giving
    // "x".
    text_ = utf16ReplacingRange(text_, change.location, change.length, change.replacement);
    updateContentSize();
    setNeedsDisplay();
    if (auto d = delegate())
        d->textViewDidChange(*this);
    return true;
}

bool TextView::insertText(std::string_view text) {
    if (text.empty())
        return false;
    return applyUserChange(insertionAtEnd(text_, std::string(text)), TextSource::Keys);
}

bool TextView::pasteText(std::string_view text) {
    if (text.empty())
        return false;
    return applyUserChange(insertionAtEnd(text_, std::string(text)), TextSource::Paste);
}

bool TextView::deleteBackward() {
    if (text_.empty())
        return false;
    return applyUserChange(deletionAtEnd(text_), TextSource::Keys);
}

bool TextView::replaceAllText(std::string_view text, TextSource source) {
    // Clearing non-empty text is still a change; only empty-to-empty is refused, and then without
    // asking the delegate.
    if (text.empty() && text_.empty())
        return false;
    return applyUserChange(TextChange{0, utf16Length(text_), std::string(text)}, source);
}

void TextView::pressReturnKey() {
    // Goes through the same checks as any typed key, with "\n" as the replacement.
    applyUserChange(insertionAtEnd(text_, "\n"), TextSource::Keys);
}

} // namespace platform
