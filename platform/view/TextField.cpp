/*
 * Carries out the text field's state, geometry, focus changes and user edits. The text and style
 * setters store their value and ask for a redraw, while overlay changes go through
 * updateOverlayViews, which shows or hides the left and right views by mode and asks for layout.
 * Focus changes flip editing_, which in turn decides which overlays show and which rect holds the
 * text. Every user edit goes through applyUserChange, which checks editing_, the keyboard type,
 * the input reading and the delegate, in that order, before it touches stored_.
 */
#include "platform/view/TextField.h"

#include "platform/foundation/Text.h"
#include "platform/view/Window.h"

#include <algorithm>

namespace platform {

namespace {

// The margin between the border and the text, by border style.
double borderMargin(TextBorderStyle style) {
    // Line and Bezel leave the switch and get the final margin of 2, as would any value outside
    // the enum.
    switch (style) {
    case TextBorderStyle::None:
        return 0;
    case TextBorderStyle::RoundedRect:
        return 7;
    case TextBorderStyle::Line:
    case TextBorderStyle::Bezel:
        break;
    }
    return 2;
}

// One bullet per character (a surrogate pair is one character).
std::string bulletsFor(std::string_view text) {
    std::string bullets;
    // Low surrogates are skipped so that a pair gets one bullet, the one for its high unit: "ab"
    // followed by one character outside the basic plane is 4 units and gives 3 bullets.
    for (const char16_t unit : toUtf16(text)) {
        if (unit < 0xDC00 || unit > 0xDFFF)
            bullets += "\u2022";
    }
    return bullets;
}

} // namespace

TextField::TextField(Rect frame) : Control(frame) {}

// --- Text -----------------------------------------------------------------------------------------

void TextField::setText(std::string text) {
    stored_ = std::move(text);
    setNeedsDisplay();
}

std::string TextField::displayedText() const {
    // Only the shown form changes; stored_ keeps the real text either way.
    return secure_ ? bulletsFor(stored_) : stored_;
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    setNeedsDisplay();
}

void TextField::setFont(Font font) {
    font_ = std::move(font);
    setNeedsDisplay();
}

void TextField::setAdjustsFontSizeToFitWidth(bool on) {
    adjustsFontSize_ = on;
    setNeedsDisplay();
}

void TextField::setMinimumFontSize(double size) {
    minimumFontSize_ = size;
    setNeedsDisplay();
}

void TextField::setTextColor(ColorRef color) {
    textColor_ = std::move(color);
    setNeedsDisplay();
}

void TextField::setPlaceholderColor(ColorRef color) {
    placeholderColor_ = std::move(color);
    setNeedsDisplay();
}

void TextField::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void TextField::setSecureTextEntry(bool secure) {
    secure_ = secure;
    setNeedsDisplay();
}

void TextField::setBorderStyle(TextBorderStyle style) {
    borderStyle_ = style;
    setNeedsLayout();
    setNeedsDisplay();
}

void TextField::setContentVerticalAlignment(ContentVerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    setNeedsDisplay();
}

// --- Overlay views --------------------------------------------------------------------------------

void TextField::setLeftView(std::shared_ptr<View> view) {
    // The old view is removed only while this field is still its superview, so a view that has
    // since been moved into another parent stays where it is.
    if (leftView_ && leftView_->superview().get() == this)
        leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    if (leftView_)
        addSubview(leftView_);
    updateOverlayViews();
}

void TextField::setLeftViewMode(TextFieldViewMode mode) {
    leftViewMode_ = mode;
    updateOverlayViews();
}

void TextField::setRightView(std::shared_ptr<View> view) {
    if (rightView_ && rightView_->superview().get() == this)
        rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    if (rightView_)
        addSubview(rightView_);
    updateOverlayViews();
}

void TextField::setRightViewMode(TextFieldViewMode mode) {
    rightViewMode_ = mode;
    updateOverlayViews();
}

// Always leaves the switch and falls through to true, as would any value outside the enum.
bool TextField::isOverlayShown(TextFieldViewMode mode) const {
    switch (mode) {
    case TextFieldViewMode::Never:
        return false;
    case TextFieldViewMode::WhileEditing:
        return editing_;
    case TextFieldViewMode::UnlessEditing:
        return !editing_;
    case TextFieldViewMode::Always:
        break;
    }
    return true;
}

bool TextField::isClearButtonShown() const {
    // An empty text hides the button whatever its mode is.
    return !stored_.empty() && isOverlayShown(clearButtonMode_);
}

// The views are hidden rather than removed, so they stay subviews and keep their frames; every
// change to editing_ calls this, because WhileEditing and UnlessEditing depend on it.
void TextField::updateOverlayViews() {
    if (leftView_)
        leftView_->setHidden(!isOverlayShown(leftViewMode_));
    if (rightView_)
        rightView_->setHidden(!isOverlayShown(rightViewMode_));
    setNeedsLayout();
}

// --- Geometry -------------------------------------------------------------------------------------

Rect TextField::leftViewRectForBounds(Rect bounds) const {
    // The view keeps its own size and is centred vertically against the left edge: with bounds 30
    // high and a view 20 high, y is origin.y + 5; without a view the rect is empty.
    const Size size = leftView_ ? leftView_->frame().size : Size{};
    return Rect(bounds.origin.x, bounds.origin.y + (bounds.size.height - size.height) / 2, size.width,
                size.height);
}

Rect TextField::rightViewRectForBounds(Rect bounds) const {
    const Size size = rightView_ ? rightView_->frame().size : Size{};
    return Rect(bounds.origin.x + bounds.size.width - size.width,
                bounds.origin.y + (bounds.size.height - size.height) / 2, size.width, size.height);
}

// The text starts after whichever is further right, the margin or a shown left view, and stops at
// whichever is further left on the other side. With RoundedRect, a width of 200 and a shown left
// view 24 wide, left = max(7, 24) = 24 and right = 193, which gives a width of 169. A hidden
// overlay takes no room.
Rect TextField::textRectForBounds(Rect bounds) const {
    const double margin = borderMargin(borderStyle_);
    double left = bounds.origin.x + margin;
    double right = bounds.origin.x + bounds.size.width - margin;
    if (leftView_ && isOverlayShown(leftViewMode_))
        left = std::max(left, leftViewRectForBounds(bounds).maxX());
    if (rightView_ && isOverlayShown(rightViewMode_))
        right = std::min(right, rightViewRectForBounds(bounds).minX());
    // When the overlays overlap, right is less than left and the width clamps to 0 instead of
    // going negative.
    return Rect(left, bounds.origin.y, std::max(0.0, right - left), bounds.size.height);
}

Rect TextField::editingRectForBounds(Rect bounds) const {
    return textRectForBounds(bounds);
}

Rect TextField::placeholderRectForBounds(Rect bounds) const {
    return textRectForBounds(bounds);
}

Rect TextField::currentTextRect() const {
    // An empty text draws the placeholder, so its rect applies whether or not the field is
    // editing.
    if (stored_.empty())
        return placeholderRectForBounds(bounds());
    return editing_ ? editingRectForBounds(bounds()) : textRectForBounds(bounds());
}

// Frames are set whether or not the views are shown, so a view that appears later is already in
// place.
void TextField::layoutSubviews() {
    if (leftView_)
        leftView_->setFrame(leftViewRectForBounds(bounds()));
    if (rightView_)
        rightView_->setFrame(rightViewRectForBounds(bounds()));
}

// --- Focus ----------------------------------------------------------------------------------------

bool TextField::becomeFirstResponder() {
    // A field that is already focused answers yes without asking the delegate again or sending
    // EditingDidBegin a second time.
    if (editing_ && isFirstResponder())
        return true;
    if (!canBecomeFirstResponder() || !window())
        return false;
    // Holds the field alive through delegate calls, which may drop the last other reference to it.
    auto keep = std::static_pointer_cast<TextField>(shared_from_this());
    if (auto d = delegate(); d && !d->textFieldShouldBeginEditing(*this))
        return false;
    // The input that had the focus resigns inside; the keyboard stays up for this one.
    Keyboard::FocusHandoff handoff;
    // When the base refuses, editing_ stays false even though the delegate has already agreed; it
    // is not told of the refusal.
    if (!Responder::becomeFirstResponder())
        return false;
    editing_ = true;
    // The clear sends no EditingChanged and asks nobody; EditingDidBegin follows with the empty
    // text.
    if (clearsOnBeginEditing_ && !stored_.empty()) {
        stored_.clear();
        setNeedsDisplay();
    }
    updateOverlayViews();
    sendActionsForControlEvents(ControlEventEditingDidBegin);
    if (auto d = delegate())
        d->textFieldDidBeginEditing(*this);
    // The delegate may have moved the focus on already.
    if (!editing_ || !isFirstResponder())
        return false;
    // The keyboard is told only after the check above, so a field that lost the focus to its
    // delegate does not bring the keyboard up for itself.
    Keyboard::shared().inputDidBeginEditing(keep, keyboardType_, returnKeyType_);
    return true;
}

bool TextField::resignFirstResponder() {
    // A field that is not editing resigns through the base alone, and its delegate is not asked.
    if (!editing_)
        return Responder::resignFirstResponder();
    auto keep = shared_from_this();
    if (auto d = delegate(); d && !d->textFieldShouldEndEditing(*this))
        return false;
    // The base's result is not checked: once the delegate agrees, editing ends regardless.
    Responder::resignFirstResponder();
    endEditingWithoutAsking();
    return true;
}

void TextField::endEditingWithoutAsking() {
    if (!editing_)
        return;
    // The flag is cleared before any event, so a call made again from inside the action or the
    // delegate returns at the check above.
    editing_ = false;
    updateOverlayViews();
    sendActionsForControlEvents(ControlEventEditingDidEnd);
    if (auto d = delegate())
        d->textFieldDidEndEditing(*this);
    Keyboard::shared().inputDidEndEditing(*this);
}

void TextField::didMoveToWindow() {
    // Leaving the window ends editing without asking textFieldShouldEndEditing, since a refusal
    // would leave a windowless field editing.
    if (editing_ && !window()) {
        auto keep = shared_from_this();
        endEditingWithoutAsking();
    }
}

void TextField::touchesEnded(const Touch& touch) {
    auto keep = shared_from_this();
    Control::touchesEnded(touch);
    // A tap on a field that is already editing does not ask for the focus again.
    if (!isEnabled() || editing_)
        return;
    // The touch point is converted from window coordinates, so a touch that ended outside the
    // field does not focus it.
    if (pointInside(convertPointFromView(touch.locationInWindow, nullptr)))
        becomeFirstResponder();
}

// --- The user's keys ------------------------------------------------------------------------------

bool TextField::applyUserChange(const TextChange& typed, TextSource source) {
    // This is the one gate for typing, pasting, deleting and replacing, and it refuses when the
    // field is not editing or is disabled.
    if (!editing_ || !isEnabled())
        return false;
    // The keyboard judges the replacement as it was typed, before any reading; a paste skips the
    // check.
    if (source == TextSource::Keys && !keyboardTypeAccepts(keyboardType_, typed.replacement))
        return false;
    TextChange change = typed;
    if (inputReading_)
        change.replacement = inputReading_(typed.replacement);
    auto keep = shared_from_this();
    if (auto d = delegate(); d && !d->textFieldShouldChangeCharactersInRangeReplacementString(
                                      *this, change.location, change.length, change.replacement))
        return false;
    // Location and length count UTF-16 units of stored_, not bytes.
    stored_ = utf16ReplacingRange(stored_, change.location, change.length, change.replacement);
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEventEditingChanged);
    return true;
}

bool TextField::insertText(std::string_view text) {
    // Empty text is refused without asking the delegate or sending anything.
    if (text.empty())
        return false;
    return applyUserChange(insertionAtEnd(stored_, std::string(text)), TextSource::Keys);
}

bool TextField::pasteText(std::string_view text) {
    if (text.empty())
        return false;
    return applyUserChange(insertionAtEnd(stored_, std::string(text)), TextSource::Paste);
}

bool TextField::deleteBackward() {
    // Backspace on an empty text changes nothing and asks nobody.
    if (stored_.empty())
        return false;
    return applyUserChange(deletionAtEnd(stored_), TextSource::Keys);
}

bool TextField::replaceAllText(std::string_view text, TextSource source) {
    // When both texts are empty there is nothing to replace. Otherwise the change covers the whole
    // text: for "abc" it is {0, 3, text}, and an empty text then acts as a deletion.
    if (text.empty() && stored_.empty())
        return false;
    return applyUserChange(TextChange{0, utf16Length(stored_), std::string(text)}, source);
}

void TextField::pressReturnKey() {
    // When there is no delegate, the event is sent as though it had agreed.
    if (!editing_)
        return;
    auto keep = shared_from_this();
    const auto d = delegate();
    if (!d || d->textFieldShouldReturn(*this))
        sendActionsForControlEvents(ControlEventEditingDidEndOnExit);
}

bool TextField::tapClearButton() {
    if (!isClearButtonShown() || !isEnabled())
        return false;
    auto keep = shared_from_this();
    // On a field that is not editing, the tap first takes the focus, and that step asks
    // textFieldShouldBeginEditing.
    if (!editing_ && !becomeFirstResponder())
        return false;
    if (auto d = delegate(); d && !d->textFieldShouldClear(*this))
        return false;
    // Checked again because gaining the focus with clearsOnBeginEditing on, or the delegate, may
    // already have emptied the text; the tap then sends no EditingChanged.
    if (stored_.empty())
        return false;
    stored_.clear();
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEventEditingChanged);
    return true;
}

} // namespace platform
