#pragma once

#include "core/BKNumberCheckTexts.h"

#include <cstddef>
#include <string>
#include <string_view>

// How most forms name an account number's faults.
inline constexpr BKNumberCheckTexts kBKAccountNumberTexts = {
    "APPLICATION_UI_PLEASEENTERACCOUNT", "APPLICATION_UI_ACCUNTMUSTBE", "APPLICATION_UI_ACCOUNTWRONGNUMBER"};
// How the forms that call a number of the wrong length simply wrong name its faults.
inline constexpr BKNumberCheckTexts kBKAccountNumberWrongTexts = {"APPLICATION_UI_PLEASEENTERACCOUNT",
                                                                  "APPLICATION_UI_ACCOUNTWRONGNUMBER",
                                                                  "APPLICATION_UI_ACCOUNTWRONGNUMBER"};

// One of the bank's account numbers: 13 digits, the last a check digit (isAccountNumberValid), the 11th
// and 12th the account's currency. Made from what a customer typed or pasted, or what a reply or the store
// carried; a value type, any thread.
class BKAccountNumber {
public:
    static constexpr std::size_t kLength = 13;

    // Nothing typed.
    BKAccountNumber() = default;
    // Persian and Arabic-Indic digits read as ASCII ones; any other character is kept, for the check to
    // refuse.
    static BKAccountNumber fromText(std::string_view text);

    // The number as requests carry it: 13 ASCII digits once it passes its check.
    const std::string& digits() const { return digits_; }
    bool empty() const { return digits_.empty(); }
    // 13 ASCII digits whose check digit agrees.
    bool isValid() const;
    // The first rule that fails, localised, "" when none does: empty gives `texts.missing`, a length
    // other than 13 characters `texts.wrongLength`, anything else that is not a valid number
    // `texts.wrongNumber`.
    std::string failure(const BKNumberCheckTexts& texts = kBKAccountNumberTexts) const;
    // The two-digit currency code ("00" the rial), as far as the number reaches.
    std::string currency() const;

    bool operator==(const BKAccountNumber&) const = default;

private:
    explicit BKAccountNumber(std::string digits) : digits_(std::move(digits)) {}

    std::string digits_;
};
