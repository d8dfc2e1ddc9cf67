#pragma once

#include "core/BKNumberCheckTexts.h"
#include "core/BKOwnBank.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class BKAccountNumber;

// How a transfer's form names its destination IBAN's faults.
inline constexpr BKNumberCheckTexts kBKDestinationIBANTexts = {"APPLICATION_UI_PLEASEENTERDESTINATIONSHEBA",
                                                               "APPLICATION_UI_DESTINATIONSHEBALENGTH",
                                                               "APPLICATION_UI_IBANNOTCORRECT"};

// Whether an IBAN's check tests its check digits or leaves them to the server.
enum class BKIBANCheckDigits { LeftToServer, Tested };

// A national IBAN: "IR", two check digits and a basic account number of 22 digits, the first three the
// bank's code; an IBAN of the bank ends with the 13-digit account number it stands for. The value holds
// the 24 digits after "IR", as the bank takes them. Made from what a customer typed or pasted (with or
// without its "IR") or what a reply carried ("IR" and the digits); a value type, any thread.
class BKIBAN {
public:
    static constexpr std::size_t kDigitCount = 24;
    static constexpr std::string_view kCountryCode = "IR";
    // The code of this bank among the banks, the three digits after the check digits of its IBANs.
    static constexpr std::string_view kOwnBankCode = kBKOwnBankCode;

    // Nothing typed.
    BKIBAN() = default;
    // A leading "IR" is dropped; Persian and Arabic-Indic digits read as ASCII ones; any other character
    // is kept, for the check to refuse.
    static BKIBAN fromText(std::string_view text);
    // The IBAN of one of the bank's own accounts; empty when the number is not valid or is of a kind
    // that has none (only those beginning with "0" or "6" have one).
    static BKIBAN ofAccount(const BKAccountNumber& account);

    // The 24 digits after "IR", as requests carry them.
    const std::string& digits() const { return digits_; }
    bool empty() const { return digits_.empty(); }
    // "IR" and the digits, as replies and lists carry an IBAN; "" when empty.
    std::string withCountryCode() const;
    // As an IBAN is printed, and so shown and typed everywhere but where the bank's own form is fixed
    // (groupedWithCountryCode): "IR" and the digits in groups of four counted from the "I", joined by
    // blanks ("IR07 0900 0000 0000 0012 3456 78"); "" when empty.
    std::string grouped() const;
    // The same grouping of a text that holds an IBAN's digits as they stand (a saved entry's, whose
    // Persian digits stay Persian), with or without its "IR", its blanks and its dashes.
    static std::string groupedText(std::string_view text);
    // As the bank shows the IBAN of one of its own accounts: "IR" and the digits in groups of four joined
    // by "-" ("IR12-0470-..."); "" when empty.
    std::string groupedWithCountryCode() const;
    // The three-digit code of the bank that keeps the account, as far as the digits reach.
    std::string bankCode() const;
    // The name of that bank, as the string tables name a bank by its code ("<code>.title"); nothing when
    // they hold no name for it.
    std::optional<std::string> bankName() const;
    // True when the IBAN ends with `account`'s number (the check digit aside, it is that account's).
    bool endsWithAccount(const BKAccountNumber& account) const;
    // The account of the bank's own that the IBAN stands for: the one whose IBAN (ofAccount) has these
    // digits after the check digits, which are left to the bank. An invalid number for an IBAN of another
    // bank or one no account of the bank has.
    BKAccountNumber ownBankAccount() const;
    // The first rule that fails, localised, "" when none does: empty gives `texts.missing`, anything but 24
    // digits `texts.wrongLength`, and, when tested, check digits that fail the mod-97 rule
    // `texts.wrongNumber`.
    std::string failure(BKIBANCheckDigits checkDigits,
                        const BKNumberCheckTexts& texts = kBKDestinationIBANTexts) const;

    bool operator==(const BKIBAN&) const = default;

private:
    explicit BKIBAN(std::string digits) : digits_(std::move(digits)) {}

    std::string digits_;
};
