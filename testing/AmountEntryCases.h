#pragma once

#include "testing/TextEntry.h"

#include <optional>
#include <string_view>

namespace testing_support {

// What customers type or paste into an amount field, and what the field and BKAmount make of it.
struct AmountEntryCase {
    std::string_view text;
    // The digits a request carries when the text is pasted and the form takes it; nothing when the text is
    // no number (a paste reaches the form whole, and its amount check refuses it).
    std::optional<std::string_view> pastedDigits;
    // The digits a request carries when the text is typed a key at a time on the plain number pad
    // (testing/PlainNumberPad.h): it has keys for digits only (ASCII, Persian, Arabic-Indic), so nothing
    // else ever reaches the form.
    std::string_view typedDigits;
    // More digits than the 15 the bank takes: a form with a length rule refuses them.
    bool tooLong = false;

    // The digits the request carries for the text put in as `entry`; nothing when it is no number.
    std::optional<std::string_view> digits(TextEntry entry) const {
        return entry == TextEntry::Typed ? std::optional(typedDigits) : pastedDigits;
    }
};

inline constexpr AmountEntryCase kAmountEntryCases[] = {
    {"-5000", std::nullopt, "5000"},
    {"5e5", std::nullopt, "55"},
    {"5.0", std::nullopt, "50"},
    {"%7C", std::nullopt, "7"},
    {"\u06F1\u06F2\u06F3\u06F4\u06F0\u06F0\u06F0", "1234000", "1234000"},
    {"\u0661\u0662\u0663\u0664", "1234", "1234"},
    {"1,234,000", "1234000", "1234000"},
    // An amount copied with its unit, in Persian digits and separators: no number, whatever it holds.
    {"\u06F1\u066C\u06F2\u06F3\u06F4\u066C\u06F0\u06F0\u06F0 \u0631\u06CC\u0627\u0644", std::nullopt,
     "1234000"},
    {"12\u200F34", std::nullopt, "1234"},
    {"1234567890123456", "1234567890123456", "1234567890123456", true},
    // Past the cap at which a field stops the keys: typed it stops there, pasted it stays whole, and
    // either way the length rule is what refuses it.
    {"123456789012345678", "123456789012345678", "123456789012345678", true},
};

} // namespace testing_support
