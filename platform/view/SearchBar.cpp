/*
 * Builds a search bar out of a text field it owns and an optional Cancel button. The field's
 * delegate is a private adapter that forwards each field question and event to the bar's own
 * delegate, and the field's EditingChanged event reaches the adapter through a weak capture. Text,
 * placeholder, keyboard type, focus and typed input all pass straight to the field. The field
 * becomes a subview in didMake, after construction, and layoutParts places the field and the
 * button whenever the size or the button changes.
 */
#include "platform/view/SearchBar.h"

#include "platform/view/Button.h"
#include "platform/view/TextField.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double Margin = 8;
constexpr double FieldHeight = 28;
} // namespace

// Turns the inner field's questions and events into the bar's delegate messages. Owned by the bar
// alone, so it lives exactly as long as the bar; the field holds it weakly.
class SearchBar::FieldDelegate : public TextFieldDelegate {
public:
    explicit FieldDelegate(SearchBar& bar) : bar_(bar) {}

    bool textFieldShouldBeginEditing(TextField&) override {
        // Each callback holds the bar for its whole duration, so bar_, a plain reference, still
        // refers to a live bar even if the delegate lets the bar go during the call.
        auto keep = bar_.shared_from_this();
        auto d = bar_.delegate();
        // With no delegate the answer is yes, as with the delegate's own defaults.
        return !d || d->searchBarShouldBeginEditing(bar_);
    }
    void textFieldDidBeginEditing(TextField&) override {
        auto keep = bar_.shared_from_this();
        if (auto d = bar_.delegate())
            d->searchBarTextDidBeginEditing(bar_);
    }
    bool textFieldShouldEndEditing(TextField&) override {
        auto keep = bar_.shared_from_this();
        auto d = bar_.delegate();
        return !d || d->searchBarShouldEndEditing(bar_);
    }
    void textFieldDidEndEditing(TextField&) override {
        auto keep = bar_.shared_from_this();
        if (auto d = bar_.delegate())
            d->searchBarTextDidEndEditing(bar_);
    }
    bool textFieldShouldChangeCharactersInRangeReplacementString(TextField&, std::size_t location,
                                                                 std::size_t length,
                                                                 const std::string& replacement) override {
        auto keep = bar_.shared_from_this();
        auto d = bar_.delegate();
        return !d || d->searchBarShouldChangeTextInRangeReplacementText(bar_, location, length, replacement);
    }
    bool textFieldShouldReturn(TextField&) override {
        auto keep = bar_.shared_from_this();
        if (auto d = bar_.delegate())
            d->searchBarSearchButtonClicked(bar_);
        return false;
    }
    void textDidChange() {
        // The text is passed as it stands when the change arrives, not as the delegate may leave
        // it.
        auto keep = bar_.shared_from_this();
        // A copy: the delegate may set the bar's text while it reads this one.
        const std::string text = bar_.text();
        if (auto d = bar_.delegate())
            d->searchBarTextDidChange(bar_, text);
    }

private:
    SearchBar& bar_;
};

SearchBar::SearchBar(Rect frame)
    : View(frame), field_(View::make<TextField>()), fieldDelegate_(std::make_shared<FieldDelegate>(*this)) {
    field_->setBorderStyle(TextBorderStyle::RoundedRect);
    field_->setReturnKeyType(ReturnKeyType::Search);
    field_->setClearButtonMode(TextFieldViewMode::WhileEditing);
    field_->setAutoresizingMask(AutoresizingFlexibleWidth);
    field_->setDelegate(fieldDelegate_);
    // Captured weakly, so an edit that reaches the field after the adapter is gone calls nothing;
    // the adapter's reference to the bar must not be used once the bar is gone.
    field_->addTarget(
        [weak = std::weak_ptr<FieldDelegate>(fieldDelegate_)](Control&) {
            if (auto adapter = weak.lock())
                adapter->textDidChange();
        },
        ControlEventEditingChanged);
    // Places the field within the frame given, before the field is a subview.
    layoutParts();
}

SearchBar::~SearchBar() = default;

void SearchBar::didMake() {
    addSubview(field_);
}

const std::string& SearchBar::text() const {
    return field_->storedText();
}

void SearchBar::setText(std::string text) {
    field_->setText(std::move(text));
}

const std::string& SearchBar::placeholder() const {
    return field_->placeholder();
}

void SearchBar::setPlaceholder(std::string placeholder) {
    field_->setPlaceholder(std::move(placeholder));
}

KeyboardType SearchBar::keyboardType() const {
    return field_->keyboardType();
}

void SearchBar::setKeyboardType(KeyboardType type) {
    field_->setKeyboardType(type);
}

// The animated flag is ignored. Showing makes a fresh System button each time; hiding removes and
// drops it, so cancelButton() is null while hidden. Asking for the state already shown changes
// nothing.
void SearchBar::setShowsCancelButton(bool shows, bool) {
    if (shows == showsCancelButton_)
        return;
    showsCancelButton_ = shows;
    if (shows) {
        cancelButton_ = Button::buttonWithType(ButtonType::System);
        cancelButton_->setTitleForState("Cancel", ControlStateNormal);
        // The target holds the bar weakly because the bar owns the button, and the button holds
        // its target; a strong capture would make a cycle.
        std::weak_ptr<View> weakBar = std::static_pointer_cast<View>(shared_from_this());
        cancelButton_->addTarget(
            [weakBar](Control&) {
                auto bar = std::static_pointer_cast<SearchBar>(weakBar.lock());
                if (!bar)
                    return;
                if (auto d = bar->delegate())
                    d->searchBarCancelButtonClicked(*bar);
            },
            ControlEventTouchUpInside);
        addSubview(cancelButton_);
    } else if (cancelButton_) {
        cancelButton_->removeFromSuperview();
        cancelButton_.reset();
    }
    layoutParts();
}

bool SearchBar::becomeFirstResponder() {
    return field_->becomeFirstResponder();
}

bool SearchBar::resignFirstResponder() {
    return field_->resignFirstResponder();
}

bool SearchBar::isFirstResponder() const {
    return field_->isFirstResponder();
}

bool SearchBar::insertText(std::string_view text) {
    return field_->insertText(text);
}

bool SearchBar::pasteText(std::string_view text) {
    return field_->pasteText(text);
}

bool SearchBar::deleteBackward() {
    return field_->deleteBackward();
}

bool SearchBar::replaceAllText(std::string_view text, TextSource source) {
    return field_->replaceAllText(text, source);
}

void SearchBar::pressReturnKey() {
    field_->pressReturnKey();
}

// A tap that ends anywhere on the bar focuses the field unless it is already editing; the empty
// touchesBegan keeps the touch from going up the responder chain.
void SearchBar::touchesEnded(const Touch&) {
    if (!field_->isEditing())
        becomeFirstResponder();
}

void SearchBar::layoutSubviews() {
    layoutParts();
}

// Puts the Cancel button at the right, centred vertically, and gives the field what remains
// between 8-point margins, at most 28 high. For a 320 by 44 bar with a 60-wide button, the
// button's x is 252, the field runs from x 8 to 244, width 236, at y 8.
void SearchBar::layoutParts() {
    const Size size = bounds().size;
    double right = size.width - Margin;
    if (cancelButton_) {
        const Size button = cancelButton_->sizeThatFits(size);
        right -= button.width;
        cancelButton_->setFrame(Rect(right, (size.height - button.height) / 2, button.width, button.height));
        right -= Margin;
    }
    // A negative bounds height gives a field of height 0, and a button that leaves less than a
    // margin gives a field of width 0.
    const double height = std::min(FieldHeight, std::max(0.0, size.height));
    field_->setFrame(Rect(Margin, (size.height - height) / 2, std::max(0.0, right - Margin), height));
}

} // namespace platform
