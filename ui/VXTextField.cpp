/*
 * Formats the field's text on each edit. The constructor routes EditingChanged to textDidChange,
 * which first repairs a suffix broken by backspace, then cuts the plain text to maxlength, then
 * rewrites the shown text in the mode's format. text() strips those marks out again.
 * deleteBackward sets a flag for the length of its base call so that the repair acts only on
 * backspaces. Two helpers cut and trim text by UTF-16 code units.
 */
#include "ui/VXTextField.h"

#include "core/BKAccountRules.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Text.h"
#include "platform/runloop/MainThread.h"

namespace {

// The first `limit` UTF-16 code units of the text; a surrogate pair that the limit would cut in
// half is left out whole.
std::string cutToUtf16Length(std::string_view text, std::size_t limit) {
    // Lengths are counted in UTF-16 units so that the limit matches the platform's count; text
    // within the limit comes back unchanged.
    std::u16string units = platform::toUtf16(text);
    if (units.size() <= limit)
        return std::string(text);
    std::size_t end = limit;
    // A high surrogate just before the cut would lose its pair, so it goes too: a limit of 3 on
    // "ab" plus one pair (4 units) gives "ab".
    if (end > 0 && platform::isHighSurrogate(units[end - 1]))
        --end;
    units.resize(end);
    return platform::toUtf8(units);
}

// The text without its last character (a surrogate pair counts as one).
std::string droppingLastCharacter(std::string_view text) {
    const std::size_t length = platform::utf16Length(text);
    // Empty text stays empty rather than asking to remove a unit before the start.
    if (length == 0)
        return {};
    return platform::utf16ReplacingRange(text, length - 1, 1, "");
}

} // namespace

VXTextField::VXTextField(platform::Rect frame) : platform::TextField(frame) {
    // The sender is always this field; the action holds nothing, so it cannot keep the field alive.
    addTarget(
        [](platform::Control& sender) {
            // The cast fails only for a sender that is not a VXTextField, and then nothing runs.
            if (auto* field = dynamic_cast<VXTextField*>(&sender))
                field->textDidChange(sender);
        },
        platform::ControlEventEditingChanged);
}

void VXTextField::setKeyboardMode(std::int32_t mode) {
    keyboardMode_ = mode;
    // Mode 0 leaves the keyboard type unchanged, so a field set back to plain keeps the number
    // pad.
    if (mode != kModePlain)
        setKeyboardType(platform::KeyboardType::ASCIICapableNumberPad);
}

std::string_view VXTextField::suffix() const {
    switch (keyboardMode_) {
    case kModeRialAmount:
        return kRialSuffix;
    case kModeDollarAmount:
        return kDollarSuffix;
    default:
        return {};
    }
}

std::string VXTextField::text() const {
    const std::string& shown = storedText();
    switch (keyboardMode_) {
    case kModeAmount:
        return platform::removingAll(shown, ",");
    case kModeRialAmount:
    case kModeDollarAmount:
        // Commas go first, then the suffix, so "1,234" followed by the suffix gives "1234".
        return platform::removingAll(platform::removingAll(shown, ","), suffix());
    case kModeCardNumber:
        return platform::removingAll(shown, "-");
    case kModeIBAN:
        return platform::removingAll(shown, " ");
    default:
        return shown;
    }
}

bool VXTextField::deleteBackward() {
    deletingBackward_ = true;
    // repairBrokenSuffix acts only while this flag is set, and it is set only inside the base
    // call, so typing and pastes are never repaired.
    const bool changed = platform::TextField::deleteBackward();
    deletingBackward_ = false;
    return changed;
}

void VXTextField::repairBrokenSuffix() {
    const std::string_view whole = suffix();
    if (!deletingBackward_ || whole.empty())
        return;
    const std::string& shown = storedText();
    const std::string broken = droppingLastCharacter(whole);
    // Nothing is done when the suffix is whole, or when the text does not end in the suffix less
    // its last character.
    if (platform::hasSuffix(shown, whole) || !platform::hasSuffix(shown, broken))
        return;
    // Drops the broken suffix and the character before it: "1,234" with the suffix's last
    // character gone becomes "1,23", which the formatting below shows as "123" with the whole
    // suffix.
    setText(droppingLastCharacter(std::string_view(shown).substr(0, shown.size() - broken.size())));
}

void VXTextField::textDidChange(platform::Control& /*sender*/) {
    platform::assertMainThread("VXTextField");
    repairBrokenSuffix();

    // maxlength_ is positive here, so the casts keep its value; the cut works on the plain text,
    // and the marks come back in the formatting below.
    if (maxlength_ > 0) {
        const std::string plain = text();
        if (platform::utf16Length(plain) > static_cast<std::uint64_t>(maxlength_))
            setText(cutToUtf16Length(plain, static_cast<std::size_t>(maxlength_)));
    }

    // Read again, as the cut may have changed it.
    const std::string plain = text();
    switch (keyboardMode_) {
    case kModeAmount:
        setText(groupThousands(plain));
        break;
    case kModeRialAmount:
    case kModeDollarAmount:
        setText(groupThousands(plain) + std::string(suffix()));
        break;
    case kModeCardNumber:
        setText(groupDigitsByFour(plain, '-'));
        break;
    case kModeIBAN:
        setText(groupDigitsByFour(plain, ' '));
        break;
    // Only a text that is exactly "0" is cleared; "05" stays.
    case kModeNoLoneZero:
        if (storedText() == "0")
            setText("");
        break;
    default:
        break; // shown as typed
    }
}
