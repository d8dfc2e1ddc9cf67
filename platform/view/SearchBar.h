#pragma once

#include "platform/view/Keyboard.h"
#include "platform/view/View.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Button;
class SearchBar;
class TextField;

// Told of a search bar's editing; held weakly. Questions answer yes unless overridden.
class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual bool searchBarShouldBeginEditing(SearchBar&) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar&) {}
    virtual bool searchBarShouldEndEditing(SearchBar&) { return true; }
    virtual void searchBarTextDidEndEditing(SearchBar&) {}
    // Asked before every user change: replace the UTF-16 range [location, location + length) with
    // `text` (empty for a deletion).
    virtual bool searchBarShouldChangeTextInRangeReplacementText(SearchBar&, std::size_t /*location*/,
                                                                 std::size_t /*length*/,
                                                                 const std::string& /*text*/) {
        return true;
    }
    // After every change the user made (never after setText); the delegate may set the text from
    // here without being called again.
    virtual void searchBarTextDidChange(SearchBar&, const std::string& /*searchText*/) {}
    virtual void searchBarSearchButtonClicked(SearchBar&) {}
    virtual void searchBarCancelButtonClicked(SearchBar&) {}
};

// A search field in a bar, with an optional Cancel button. The field is a TextField subview of the
// bar (searchField()); the bar's focus is the field's focus, and the user types into it exactly as
// into a text field, the bar's delegate answering the questions. The return key is the search key.
//
// becomeFirstResponder while the bar is not in a window fails (returns false, asks nobody, shows no
// keyboard) and is not remembered: the screen makes the bar the first responder once it is on screen,
// or the user taps it.
class SearchBar : public View, public KeyInput {
public:
    explicit SearchBar(Rect frame = Rect());
    ~SearchBar() override;
    std::string className() const override { return "SearchBar"; }

    const std::string& text() const;
    // Sets the text from code: no delegate call.
    void setText(std::string text);
    const std::string& placeholder() const;
    void setPlaceholder(std::string placeholder);
    KeyboardType keyboardType() const;
    void setKeyboardType(KeyboardType type);

    bool showsCancelButton() const { return showsCancelButton_; }
    void setShowsCancelButton(bool shows, bool animated = false);
    // The Cancel button while it shows, else null.
    const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }

    std::shared_ptr<SearchBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SearchBarDelegate>& delegate) { delegate_ = delegate; }

    // The text field inside the bar; made with the bar.
    const std::shared_ptr<TextField>& searchField() const { return field_; }

    bool canBecomeFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool isFirstResponder() const override;

    bool insertText(std::string_view text) override;
    bool pasteText(std::string_view text) override;
    bool deleteBackward() override;
    bool replaceAllText(std::string_view text, TextSource source) override;
    void pressReturnKey() override;

    // A tap on the bar outside its field also puts the focus in the field.
    void touchesBegan(const Touch&) override {}
    void touchesEnded(const Touch& touch) override;
    void layoutSubviews() override;
    void drawRect(GraphicsContext& context, Rect rect) override;

protected:
    void didMake() override;

private:
    class FieldDelegate;
    friend class FieldDelegate;
    void layoutParts();

    std::shared_ptr<TextField> field_;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
    std::shared_ptr<Button> cancelButton_;
    std::weak_ptr<SearchBarDelegate> delegate_;
    bool showsCancelButton_ = false;
};

} // namespace platform
