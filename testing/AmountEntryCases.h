#pragma once

#include <optional>
#include <string_view>

namespace testing_support {

// What customers type or paste into an amount field, and what BKAmount makes of it.
struct AmountEntryCase {
    std::string_view text;
    // The digits a request carries when a form takes the text; nothing when the text is no number.
    std::optional<std::string_view> digits;
    // More digits than the 15 the bank takes: a form with a length rule refuses them.
    bool tooLong = false;
};

inline constexpr AmountEntryCase kAmountEntryCases[] = {
    {"-5000", std::nullopt},
    {"5e5", std::nullopt},
    {"5.0", std::nullopt},
    {"%7C", std::nullopt},
    {"\u06F1\u06F2\u06F3\u06F4", "1234"},
    {"1,234", "1234"},
    {"12\u200F34", std::nullopt},
    {"1234567890123456", "1234567890123456", true},
    // Past the cap at which a field stops the keys: typed it stops there, pasted it stays whole, and
    // either way the length rule is what refuses it.
    {"123456789012345678", "123456789012345678", true},
};

} // namespace testing_support
