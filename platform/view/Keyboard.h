#pragma once

#include "platform/view/Geometry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The keyboard a text input asks for (the platform's numbering).
enum class KeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    DecimalPad = 8,
    Twitter = 9,
    WebSearch = 10,
    ASCIICapableNumberPad = 11,
};

// The label of the return key (the platform's numbering).
enum class ReturnKeyType {
    Default = 0,
    Go = 1,
    Google = 2,
    Join = 3,
    Next = 4,
    Route = 5,
    Search = 6,
    Send = 7,
    Yahoo = 8,
    Done = 9,
    EmergencyCall = 10,
    Continue = 11,
};

enum class AutocorrectionType { Default = 0, No = 1, Yes = 2 };
enum class AutocapitalizationType { None = 0, Words = 1, Sentences = 2, AllCharacters = 3 };

// Where a user's change comes from: the keyboard's keys, or a paste.
enum class TextSource { Keys, Paste };

// Whether the keys of `type` can type all of `text` (UTF-8). The ASCII-capable number pad has the ten
// ASCII digits and nothing else, whatever the layout. The plain number pad has the digits of the
// layout: ASCII ones, and Persian (U+06F0 to U+06F9) and Arabic-Indic (U+0660 to U+0669) ones, which a
// Persian or Arabic layout's pad types; the decimal pad has those digits and ".", the phone pad those
// digits and "+*#,;". The other keyboards type anything. Only keys are judged so: a paste brings
// whatever the pasteboard holds, and the input decides what to make of it.
bool keyboardTypeAccepts(KeyboardType type, std::string_view text);

// The keys a desktop keyboard's `text` presses on the on-screen keyboard of `type`: the ASCII-capable
// number pad shows only ASCII digit keys, so a digit of any script typed while it is up presses the
// pad's key of that digit; any other keyboard takes the text as it is.
std::string onScreenKeysFor(KeyboardType type, std::string_view text);

// One change a user makes to a text: replace the UTF-16 range [location, location + length) with
// `replacement`.
struct TextChange {
    std::size_t location = 0;
    std::size_t length = 0;
    std::string replacement;
};

// Typing `text` with the caret at the end of `current`.
TextChange insertionAtEnd(std::string_view current, std::string text);
// The backspace key with the caret at the end of `current`: the last character (a surrogate pair
// as a whole). Nothing to delete in an empty text gives a zero-length change at 0.
TextChange deletionAtEnd(std::string_view current);

// Something the keyboard types into: a text field, a text view, a search bar. Each call is one user
// change that goes through the input's delegate question, exactly as a key press or a paste would.
// They return whether the text changed; an input that is not being edited takes nothing. Keys the
// input's keyboard type lacks never reach the delegate (keyboardTypeAccepts); a paste always does.
class KeyInput {
public:
    virtual ~KeyInput() = default;
    // Typed characters (a key, or what an input method composed), inserted at the caret (the end of
    // the text).
    virtual bool insertText(std::string_view text) = 0;
    // A paste of `text`, inserted at the caret as one change, whatever keyboard the input asks for.
    virtual bool pasteText(std::string_view text) = 0;
    // The backspace key.
    virtual bool deleteBackward() = 0;
    // The whole text selected, then typed over (Keys) or pasted over (Paste): one change over the
    // whole range.
    virtual bool replaceAllText(std::string_view text, TextSource source) = 0;
    // The return key (the search key of a search bar).
    virtual void pressReturnKey() = 0;
    // The general pasteboard's string pasted (pasteText).
    bool paste();
};

// The on-screen keyboard: shown while a text input is the first responder, at the bottom of the
// screen, 216 points high on a phone and 264 on a tablet, as wide as the screen, in unrotated
// screen coordinates.
//
// Text inputs tell it when they begin and end editing; it posts KeyboardWillShowNotification and
// KeyboardWillHideNotification through NotificationCenter::defaultCenter() with the begin and end
// frames under KeyboardFrameBeginUserInfoKey and KeyboardFrameEndUserInfoKey. Moving the focus from
// one text input to another posts a will-show again (begin and end both the shown frame) and no
// will-hide; the keyboard hides when the last text input resigns. One per run, main thread only.
class Keyboard {
public:
    static Keyboard& shared();
    // Forgets the keyboard (hidden, no input) without posting anything; tests start clean.
    static void resetShared();

    bool isShown() const { return shown_; }
    // The frame on screen while shown; below the screen while hidden.
    Rect frame() const { return shown_ ? shownFrame() : hiddenFrame(); }
    // The input being typed into, or null.
    std::shared_ptr<KeyInput> activeInput() const { return input_.lock(); }
    KeyboardType keyboardType() const { return type_; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }

    // The keyboard's height and frames for the current device.
    static double height();
    static Rect shownFrame();
    static Rect hiddenFrame();

    // Called by a text input that just became the first responder.
    void inputDidBeginEditing(const std::shared_ptr<KeyInput>& input, KeyboardType type,
                              ReturnKeyType returnKey);
    // Called by a text input that just stopped being the first responder.
    void inputDidEndEditing(const KeyInput& input);

    // Held by a text input while it takes the focus: the input that resigns meanwhile does not hide
    // the keyboard. If no input has the keyboard when the last guard ends, the keyboard hides then.
    class FocusHandoff {
    public:
        FocusHandoff();
        ~FocusHandoff();
        FocusHandoff(const FocusHandoff&) = delete;
        FocusHandoff& operator=(const FocusHandoff&) = delete;
    };

private:
    void postWillShow(Rect begin, Rect end);
    void hide();

    bool shown_ = false;
    std::weak_ptr<KeyInput> input_;
    const KeyInput* inputIdentity_ = nullptr;
    KeyboardType type_ = KeyboardType::Default;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    int handoffDepth_ = 0;
};

} // namespace platform
