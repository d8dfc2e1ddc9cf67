#pragma once

// What the amount-field tests of the form folders share: the texts a customer may type or paste into an
// amount field, what a form must make of each, and the two ways of putting them in.

#include "core/BKAmount.h"
#include "platform/foundation/Text.h"
#include "platform/view/TextField.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A text put into an amount field and what the form makes of it: the digits the request carries, or
// the key of the one message its check shows (and nothing is sent).
struct AmountInput {
    std::string text;
    std::optional<std::string> sentDigits;
    std::string_view refusalKey;
};

// The texts every amount field is tried with. `lengthKey` is what the form says of 16 digits. A form
// that takes only large amounts appends `acceptedTail` (digits, perhaps grouped) to the numbers it takes.
inline std::vector<AmountInput> amountInputs(std::string_view lengthKey, std::string_view acceptedTail = "") {
    const auto taken = [acceptedTail](std::string text, std::string digits) {
        return AmountInput{text + std::string(acceptedTail),
                           digits + BKAmount::fromText(acceptedTail).value_or(BKAmount()).digits(),
                           {}};
    };
    const auto notANumber = [](std::string text) {
        return AmountInput{std::move(text), std::nullopt, kBKAmountNotANumberKey};
    };
    return {
        notANumber("-5000"),
        notANumber("5e5"),
        notANumber("5.0"),
        notANumber("%7C"),
        notANumber("12\u200F34"), // a right-to-left mark among the digits
        taken("\u06F1\u06F2\u06F3\u06F4", "1234"),
        taken("1,234", "1234"),
        {"1234567890123456", std::nullopt, lengthKey},
    };
}

// How a text reaches the field: a key a character, or one paste.
enum class AmountEntry { Typed, Pasted };

inline const char* entryName(AmountEntry entry) {
    return entry == AmountEntry::Typed ? "typed" : "pasted";
}

// Puts `text` at the end of the field as the device hands it to the field's delegate (the form): one
// change a character, or one change in all. The test keyboard's number pad would refuse most of these
// texts before the form saw them; a device's paste, and its Persian number pad, do not.
inline void putIntoField(platform::TextField& field, std::string_view text, AmountEntry entry) {
    auto delegate = field.delegate();
    ASSERT_TRUE(delegate) << "the field has no delegate";
    const auto change = [&](const std::string& replacement) {
        const std::size_t end = platform::utf16Length(field.text());
        if (delegate->textFieldShouldChangeCharactersInRangeReplacementString(field, end, 0, replacement))
            field.setText(field.text() + replacement);
    };
    if (entry == AmountEntry::Pasted) {
        change(std::string(text));
        return;
    }
    for (std::size_t i = 0; i < platform::utf16Length(text); ++i)
        change(platform::utf16Substring(text, i, 1));
}

} // namespace testing_support
