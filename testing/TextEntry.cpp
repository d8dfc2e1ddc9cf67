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

// Gives the field the focus unless it has it; a failure when it will not take it. A field that offers
// saved entries opens their list over its screen as it takes the focus, and the customer's keys would go
// into the list's search bar once it has appeared (the end-to-end tests go that way); here the list is
// closed at once, before it appears, so that the text goes into the field itself through its input.
bool focusForEntry(platform::TextField& field) {
    if (field.isEditing())
        return true;
    const auto screen = platform::visibleScreen();
    const bool focused = field.becomeFirstResponder();
    if (screen && platform::visibleScreen() != screen) {
        screen->dismissViewControllerAnimated(false);
        platform::RunLoop::main().runUntilIdle();
    }
    if (focused && field.isEditing())
        return true;
    ADD_FAILURE() << "the field does not take the focus, so nothing can be typed into it";
    return false;
}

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
    if (!focusForEntry(field))
        return;
    if (!field.storedText().empty())
        field.replaceAllText("", platform::TextSource::Keys);
    if (entry == TextEntry::Pasted)
        pasteText(field, text);
    else
        appendKeys(field, text);
}

void appendKeys(platform::TextField& field, std::string_view keys) {
    if (!focusForEntry(field))
        return;
    for (const auto& key : keysOf(keys))
        field.insertText(key);
}

bool pasteText(platform::TextField& field, std::string_view text) {
    if (!focusForEntry(field))
        return false;
    return field.replaceAllText(text, platform::TextSource::Paste);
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
