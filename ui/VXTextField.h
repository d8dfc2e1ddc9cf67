#pragma once

#include "platform/view/Geometry.h"
#include "platform/view/TextField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Label;
} // namespace platform

class VXTextField;

// Proposes the rest of a saved entry while the user types its beginning into a VXTextField. The
// field holds its data source weakly and never asks it anything itself; whoever shows completions
// does. Main thread only.
class VXTextFieldDataSource {
public:
    virtual ~VXTextFieldDataSource() = default;
    // The part still to be typed after `prefix`, or "" when nothing fits.
    virtual std::string textFieldCompletionForPrefixIgnoreCase(VXTextField& /*textField*/,
                                                               std::string_view /*prefix*/,
                                                               bool /*ignoreCase*/) {
        return {};
    }
};

// A text field that formats what the user types: amounts grouped by thousands (bare, with the rial
// word or with a dollar sign after them), card numbers and IBANs in groups of four, or a lone zero
// refused. The shown text carries the marks; text() gives the plain text without them, so screens
// never strip marks themselves. The formatting runs after every change the user makes (typing, a
// paste, backspace, the clear button) and replaces the whole shown text; text set from code is
// shown as it is until the next change.
//
// maxlength bounds the plain text, counted in UTF-16 code units as the platform counts lengths: a
// change that makes it longer is cut back to maxlength (a paste of several characters included), and
// a character written as a surrogate pair is never cut in half but dropped whole.
//
// The autocompletion settings are stored for whoever offers completions (BKAutocompleteManager
// reads autocompleteType); the field itself reads only keyboardMode and maxlength. Main thread only.
class VXTextField : public platform::TextField {
public:
    // The formattings, by keyboardMode. Any other value formats nothing.
    static constexpr std::int32_t kModePlain = 0;
    static constexpr std::int32_t kModeAmount = 1;
    static constexpr std::int32_t kModeRialAmount = 2;
    static constexpr std::int32_t kModeDollarAmount = 3;
    static constexpr std::int32_t kModeCardNumber = 4;
    static constexpr std::int32_t kModeIBAN = 5;
    static constexpr std::int32_t kModePlainDigits = 6;
    static constexpr std::int32_t kModeNoLoneZero = 7;

    // The word shown after a rial amount.
    static constexpr std::string_view kRialSuffix = "ریال";
    static constexpr std::string_view kDollarSuffix = "$";

    explicit VXTextField(platform::Rect frame = platform::Rect());
    std::string className() const override { return "VXTextField"; }

    // --- Formatting ------------------------------------------------------------------------------
    std::int32_t keyboardMode() const { return keyboardMode_; }
    // Any mode but 0 also asks for the ASCII-capable number pad; mode 0 leaves the keyboard as it is.
    void setKeyboardMode(std::int32_t mode);
    // Largest length of the plain text; 0 (or less) means no limit.
    std::int64_t maxlength() const { return maxlength_; }
    void setMaxlength(std::int64_t length) { maxlength_ = length; }

    // The shown text without the marks of the current mode: "," for amounts (then the rial word or
    // "$" after them), "-" for card numbers, blanks for IBANs; other modes give the shown text.
    std::string text() const override;
    // Whether text() is empty, so a rial field showing only its suffix is empty.
    bool isEmpty() const { return text().empty(); }

    // The editing step, run for every change the user makes (the field sends it to itself for
    // EditingChanged): cuts the plain text to maxlength, then shows it in the mode's format.
    void textDidChange(platform::Control& sender);

    // Backspace. In the modes with a suffix, a backspace that would break the suffix removes the last
    // digit before it instead, and the suffix stays whole.
    bool deleteBackward() override;

    // --- Held for the screen ----------------------------------------------------------------------
    const std::string& errorMessage() const { return errorMessage_; }
    void setErrorMessage(std::string message) { errorMessage_ = std::move(message); }
    bool required() const { return required_; }
    void setRequired(bool required) { required_ = required; }

    // --- Autocompletion settings (stored only) ------------------------------------------------------
    std::shared_ptr<VXTextFieldDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<VXTextFieldDataSource>& dataSource) { dataSource_ = dataSource; }
    // The `NumberStorage` type of the saved entries offered (0 card, 1 account, 2 IBAN, 3 loan, 4 bill).
    std::uint64_t autocompleteType() const { return autocompleteType_; }
    void setAutocompleteType(std::uint64_t type) { autocompleteType_ = type; }
    bool autocompleteDisabled() const { return autocompleteDisabled_; }
    void setAutocompleteDisabled(bool disabled) { autocompleteDisabled_ = disabled; }
    bool ignoreCase() const { return ignoreCase_; }
    void setIgnoreCase(bool ignore) { ignoreCase_ = ignore; }
    bool needsClearButtonSpace() const { return needsClearButtonSpace_; }
    void setNeedsClearButtonSpace(bool needs) { needsClearButtonSpace_ = needs; }
    bool showAutocompleteButton() const { return showAutocompleteButton_; }
    void setShowAutocompleteButton(bool show) { showAutocompleteButton_ = show; }
    const std::shared_ptr<platform::Label>& autocompleteLabel() const { return autocompleteLabel_; }
    void setAutocompleteLabel(std::shared_ptr<platform::Label> label) {
        autocompleteLabel_ = std::move(label);
    }
    platform::Point autocompleteTextOffset() const { return autocompleteTextOffset_; }
    void setAutocompleteTextOffset(platform::Point offset) { autocompleteTextOffset_ = offset; }

private:
    // The word after the amount in the current mode, "" in modes without one.
    std::string_view suffix() const;
    // After a backspace into the suffix: the shown text without the broken suffix and the character
    // before it. Nothing when the suffix is whole.
    void repairBrokenSuffix();

    std::int32_t keyboardMode_ = kModePlain;
    std::int64_t maxlength_ = 0;
    std::string errorMessage_;
    bool required_ = false;
    std::weak_ptr<VXTextFieldDataSource> dataSource_;
    std::uint64_t autocompleteType_ = 0;
    bool autocompleteDisabled_ = false;
    bool ignoreCase_ = false;
    bool needsClearButtonSpace_ = false;
    bool showAutocompleteButton_ = false;
    std::shared_ptr<platform::Label> autocompleteLabel_;
    platform::Point autocompleteTextOffset_;
    // True while a backspace of the user is being applied.
    bool deletingBackward_ = false;
};
