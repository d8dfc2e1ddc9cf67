#pragma once

#include <optional>
#include <string>
#include <string_view>

class BKCurrencyWording;

// A sum of money as the client carries it from a field or a reply to a request: its decimal digits and
// nothing else, so that no sign, exponent, point or separator can ever reach the bank inside an amount.
// Leading zeros are kept: whether an amount may begin with "0", and how long it may be, are the rules of
// the form that reads it. A value type; any thread.
class BKAmount {
public:
    // The empty amount: nothing was typed. Forms refuse it with their own "enter the amount" text.
    BKAmount() = default;

    // Reads what a customer typed or pasted. ASCII, Persian (U+06F0 to U+06F9) and Arabic-Indic (U+0660
    // to U+0669) digits read as their digits; the thousands separators (withoutSeparators) are skipped.
    // Anything else (a sign, a letter, a point, a blank, a percent sign, an invisible mark such as
    // U+200F, bytes that are not UTF-8) means the text is not a number: nothing. "" reads as empty.
    static std::optional<BKAmount> fromText(std::string_view text);
    // The text without the thousands separators an amount may be written with: ",", the Arabic
    // thousands separator U+066C and the Arabic comma U+060C. Everything else is kept.
    static std::string withoutSeparators(std::string_view text);
    // Reads digits the client itself holds or a reply field carries: ASCII digits only, no separator.
    static std::optional<BKAmount> fromDigits(std::string_view digits);

    bool empty() const { return digits_.empty(); }
    // The bare ASCII digits, as requests carry them.
    const std::string& digits() const { return digits_; }
    // The digits with "," before every third from the right, as the screens show a rial amount.
    std::string grouped() const;
    // The amount in words of its currency (the two-digit code of the account's number, "00" the rial),
    // with `sign` placed as the language places it.
    std::string worded(BKCurrencyWording& wording, std::string_view currency,
                       std::string_view sign = "") const;

    bool operator==(const BKAmount&) const = default;

private:
    explicit BKAmount(std::string digits) : digits_(std::move(digits)) {}

    std::string digits_;
};

// An amount as a reply carried it, shown as the screens show a rial amount: grouped by thousands when it
// is ASCII digits alone, otherwise (already grouped, worded, empty) unchanged.
std::string BKGroupedAmountText(std::string_view text);

// The text of a field's amount check when the field holds something else than a number.
inline constexpr std::string_view kBKAmountNotANumberKey = "APPLICATION_UI_AMOUNTNOTANUMBER";
