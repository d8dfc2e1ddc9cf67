#pragma once

// What the amount-field tests of the form folders share: the texts a customer may type or paste into an
// amount field, what a form must make of each, and the two ways of putting them in.

#include "core/BKAmount.h"
#include "platform/foundation/Text.h"
#include "platform/view/TextField.h"
#include "testing/AmountEntryCases.h"
#include "testing/PlainNumberPad.h"
#include "testing/TextEntry.h"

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

// The texts of kAmountEntryCases as a form's test expects them when put in as `entry`. `lengthKey` is what
// the form says of 16 digits. A form that takes only large amounts appends `acceptedTail` (digits, perhaps
// grouped) to the numbers it takes.
inline std::vector<AmountInput> amountInputs(TextEntry entry, std::string_view lengthKey,
                                             std::string_view acceptedTail = "") {
    const std::string tailDigits = BKAmount::fromText(acceptedTail).value_or(BKAmount()).digits();
    std::vector<AmountInput> inputs;
    for (const auto& c : kAmountEntryCases) {
        const auto digits = c.digits(entry);
        if (!digits)
            inputs.push_back({std::string(c.text), std::nullopt, kBKAmountNotANumberKey});
        else if (c.tooLong)
            inputs.push_back({std::string(c.text), std::nullopt, lengthKey});
        else
            inputs.push_back(
                {std::string(c.text) + std::string(acceptedTail), std::string(*digits) + tailDigits, {}});
    }
    return inputs;
}

// How a text reaches the field: a key a character, or one paste.
using AmountEntry = TextEntry;

inline const char* entryName(AmountEntry entry) {
    return entry == AmountEntry::Typed ? "typed" : "pasted";
}

// Puts `text` into the emptied field through the field's own input, as the device does: a paste reaches the
// field's delegate (the form) whole, and typed keys the number pad lacks are refused by the field. A test
// types on the plain number pad (PlainNumberPad), which has the digit keys of every script.
inline void putIntoField(platform::TextField& field, std::string_view text, AmountEntry entry) {
    ASSERT_TRUE(field.delegate()) << "the field has no delegate";
    enterText(field, text, entry);
}

} // namespace testing_support
