#include "testing/TextEntry.h"

#include "platform/foundation/Text.h"
#include "platform/view/TextField.h"

#include <string>

namespace testing_support {

namespace {

// Offers one change to the field's delegate and applies it when taken; says whether it was.
bool change(platform::TextField& field, std::size_t location, std::size_t length,
            const std::string& replacement) {
    const auto delegate = field.delegate();
    if (delegate && !delegate->textFieldShouldChangeCharactersInRangeReplacementString(field, location,
                                                                                       length, replacement))
        return false;
    field.setText(platform::utf16ReplacingRange(field.text(), location, length, replacement));
    return true;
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
    if (!field.text().empty())
        change(field, 0, platform::utf16Length(field.text()), "");
    if (entry == TextEntry::Pasted)
        pasteText(field, text);
    else
        appendKeys(field, text);
}

void appendKeys(platform::TextField& field, std::string_view keys) {
    for (const auto& key : keysOf(keys))
        change(field, platform::utf16Length(field.text()), 0, key);
}

bool pasteText(platform::TextField& field, std::string_view text) {
    return change(field, 0, platform::utf16Length(field.text()), std::string(text));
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
