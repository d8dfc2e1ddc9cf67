#include "testing/TextEntry.h"

#include "platform/runloop/RunLoop.h"
#include "platform/view/Keyboard.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

namespace {

// Gives the field the focus for as long as it lives, unless it has it; a failure when the field will
// not take it. A field that offers saved entries opens their list over its screen as it takes the
// focus, and the customer's keys would go into the list's search bar once it has appeared (the
// end-to-end tests go that way); here the list is closed at once, before it appears, so that the text
// goes into the field itself through its input, and what the closing leaves to do runs once the text
// is in.
class FocusForEntry {
public:
    explicit FocusForEntry(platform::TextField& field) {
        if (field.isEditing()) {
            focused_ = true;
            return;
        }
        screen_ = platform::visibleScreen();
        focused_ = field.becomeFirstResponder();
        if (screen_ && platform::visibleScreen() != screen_)
            screen_->dismissViewControllerAnimated(false);
        else
            screen_.reset();
        focused_ = focused_ && field.isEditing();
        if (!focused_)
            ADD_FAILURE() << "the field does not take the focus, so nothing can be typed into it";
    }
    ~FocusForEntry() {
        if (screen_)
            platform::RunLoop::main().runUntilIdle();
    }
    FocusForEntry(const FocusForEntry&) = delete;
    FocusForEntry& operator=(const FocusForEntry&) = delete;

    explicit operator bool() const { return focused_; }

private:
    std::shared_ptr<platform::ViewController> screen_;
    bool focused_ = false;
};

// The byte count of the UTF-8 character that `lead` begins (1 for a byte that begins none).
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

void enterText(platform::TextField& field, std::string_view text, TextEntry entry) {
    const FocusForEntry focus(field);
    if (!focus)
        return;
    if (!field.storedText().empty())
        field.replaceAllText("", platform::TextSource::Keys);
    if (entry == TextEntry::Pasted)
        pasteText(field, text);
    else
        appendKeys(field, text);
}

void appendKeys(platform::TextField& field, std::string_view keys) {
    const FocusForEntry focus(field);
    if (!focus)
        return;
    for (const auto& key : keysOf(keys))
        field.insertText(key);
}

bool pasteText(platform::TextField& field, std::string_view text) {
    const FocusForEntry focus(field);
    if (!focus)
        return false;
    return field.replaceAllText(text, platform::TextSource::Paste);
}

std::string persianDigits(std::string_view text) {
    std::string persian;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            persian += std::string{'\xDB', static_cast<char>('\xB0' + (c - '0'))};
        else
            persian += c;
    }
    return persian;
}

std::vector<std::string> keysOf(std::string_view text) {
    std::vector<std::string> keys;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(static_cast<unsigned char>(text[at]));
        keys.emplace_back(text.substr(at, length));
        at += length;
    }
    return keys;
}

} // namespace testing_support
