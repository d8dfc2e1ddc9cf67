/*
 * Implements key filtering by keyboard type, edits at the end of a text, pasting, and the shared
 * on-screen keyboard. inputDidBeginEditing always posts a will-show from the current frame.
 * inputDidEndEditing from the current input clears it and hides the keyboard unless a FocusHandoff
 * is alive. When the last FocusHandoff ends with no input holding the keyboard, the keyboard hides
 * then. Inputs are matched by a raw identity pointer, so an end call is recognised even after the
 * weak pointer has expired.
 */
#include "platform/view/Keyboard.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Text.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/Pasteboard.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double PhoneKeyboardHeight = 216;
constexpr double TabletKeyboardHeight = 264;

// A function-local slot, so resetShared can destroy the keyboard and shared() builds a fresh one
// on its next call.
std::unique_ptr<Keyboard>& keyboardSlot() {
    static std::unique_ptr<Keyboard> keyboard;
    return keyboard;
}

// A digit of the plain number pads: ASCII, Persian or Arabic-Indic.
bool isNumberPadDigit(char16_t unit) {
    return asciiDigitOf(unit).has_value();
}

bool isASCIIPadDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

bool allKeysOf(std::string_view text, bool (*hasKey)(char16_t)) {
    const std::u16string units = toUtf16(text);
    // Judged per UTF-16 unit: empty text is accepted by every type, and any surrogate pair fails
    // the pads.
    return std::all_of(units.begin(), units.end(), hasKey);
}

} // namespace

bool keyboardTypeAccepts(KeyboardType type, std::string_view text) {
    switch (type) {
    case KeyboardType::ASCIICapableNumberPad:
        return allKeysOf(text, isASCIIPadDigit);
    case KeyboardType::NumberPad:
        return allKeysOf(text, isNumberPadDigit);
    case KeyboardType::DecimalPad:
        return allKeysOf(text, [](char16_t unit) { return isNumberPadDigit(unit) || unit == u'.'; });
    case KeyboardType::PhonePad:
        return allKeysOf(text, [](char16_t unit) {
            return isNumberPadDigit(unit) || unit == u'+' || unit == u'*' || unit == u'#' || unit == u',' ||
                   unit == u';';
        });
    default:
        // Every other keyboard type accepts any text.
        return true;
    }
}

std::string onScreenKeysFor(KeyboardType type, std::string_view text) {
    return type == KeyboardType::ASCIICapableNumberPad ? withAsciiDigits(text) : std::string(text);
}

TextChange insertionAtEnd(std::string_view current, std::string text) {
    // The location counts UTF-16 units. "héllo" is 5 units, giving the change {5, 0, text}.
    return TextChange{utf16Length(current), 0, std::move(text)};
}

TextChange deletionAtEnd(std::string_view current) {
    const std::u16string units = toUtf16(current);
    const std::size_t n = units.size();
    if (n == 0)
        return TextChange{};
    // Text ending in U+1F600 after "a" is 3 units, giving {1, 2}: the whole pair is removed.
    if (n >= 2 && isLowSurrogate(units[n - 1]) && isHighSurrogate(units[n - 2]))
        return TextChange{n - 2, 2, {}};
    // A BMP character, or a lone surrogate, removes one unit.
    return TextChange{n - 1, 1, {}};
}

bool KeyInput::paste() {
    const auto text = Pasteboard::generalPasteboard().string();
    // A missing or empty pasteboard string returns false without calling pasteText.
    if (!text || text->empty())
        return false;
    return pasteText(*text);
}

// --- Keyboard ------------------------------------------------------------------------------------

Keyboard& Keyboard::shared() {
    if (!keyboardSlot())
        keyboardSlot() = std::make_unique<Keyboard>();
    return *keyboardSlot();
}

void Keyboard::resetShared() {
    keyboardSlot().reset();
}

double Keyboard::height() {
    // The height depends only on the idiom: 264 on a tablet, 216 otherwise.
    return DeviceProfile::current().userInterfaceIdiom == UserInterfaceIdiom::Pad ? TabletKeyboardHeight
                                                                                  : PhoneKeyboardHeight;
}

Rect Keyboard::shownFrame() {
    const Size screen = DeviceProfile::current().screenSize;
    // On a phone screen 568 high, the shown frame starts at y 352.
    return Rect(0, screen.height - height(), screen.width, height());
}

Rect Keyboard::hiddenFrame() {
    const Size screen = DeviceProfile::current().screenSize;
    return Rect(0, screen.height, screen.width, height());
}

void Keyboard::inputDidBeginEditing(const std::shared_ptr<KeyInput>& input, KeyboardType type,
                                    ReturnKeyType returnKey) {
    // Read before shown_ is set. The first show therefore starts at the hidden frame, and a focus
    // move from input to input starts at the shown frame.
    const Rect begin = frame();
    shown_ = true;
    input_ = input;
    // Kept only to compare addresses in inputDidEndEditing; it is never dereferenced.
    inputIdentity_ = input.get();
    type_ = type;
    returnKeyType_ = returnKey;
    postWillShow(begin, shownFrame());
}

void Keyboard::inputDidEndEditing(const KeyInput& input) {
    // An end call from an input that no longer holds the keyboard is ignored, so it cannot clear
    // the input that took over.
    if (inputIdentity_ != &input)
        return;
    input_.reset();
    inputIdentity_ = nullptr;
    // During a handoff, hiding is left to the last FocusHandoff's destructor.
    if (handoffDepth_ == 0)
        hide();
}

void Keyboard::postWillShow(Rect begin, Rect end) {
    Notification notification{KeyboardWillShowNotification, nullptr, {}};
    notification.userInfo[KeyboardFrameBeginUserInfoKey] = begin;
    notification.userInfo[KeyboardFrameEndUserInfoKey] = end;
    NotificationCenter::defaultCenter().postNotification(notification);
}

void Keyboard::hide() {
    // Hiding twice posts a single will-hide.
    if (!shown_)
        return;
    shown_ = false;
    Notification notification{KeyboardWillHideNotification, nullptr, {}};
    notification.userInfo[KeyboardFrameBeginUserInfoKey] = shownFrame();
    notification.userInfo[KeyboardFrameEndUserInfoKey] = hiddenFrame();
    NotificationCenter::defaultCenter().postNotification(notification);
}

Keyboard::FocusHandoff::FocusHandoff() {
    ++Keyboard::shared().handoffDepth_;
}

Keyboard::FocusHandoff::~FocusHandoff() {
    auto& keyboard = Keyboard::shared();
    // Clamped at 0 because resetShared during a handoff replaces the keyboard with a fresh one
    // whose depth is 0.
    keyboard.handoffDepth_ = std::max(0, keyboard.handoffDepth_ - 1);
    if (keyboard.handoffDepth_ == 0 && !keyboard.inputIdentity_)
        keyboard.hide();
}

} // namespace platform
