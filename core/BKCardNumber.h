#pragma once

#include "core/BKNumberCheckTexts.h"
#include "core/BKOwnBank.h"

#include <cstddef>
#include <string>
#include <string_view>

// How the forms that take a paying card name its faults.
inline constexpr BKNumberCheckTexts kBKCardNumberTexts = {"APPLICATION_UI_PLEASEENTERCARDNUMBER",
                                                          "APPLICATION_UI_WRONGCARDNUMBER"};

// Whose cards a form takes.
enum class BKCardIssuer { AnyBank, OwnBank };

// A card number: 16 digits, the first six naming the issuing bank ("604555" the bank itself), the seventh
// the card's kind. No check digit is tested. Made from what a customer typed or pasted, or what a reply or
// the store carried; a value type, any thread.
class BKCardNumber {
public:
    static constexpr std::size_t kLength = 16;
    // The first six digits of every card the bank itself issues; also the key of the bank's name in the
    // string tables.
    static constexpr std::string_view kOwnBankPrefix = kBKOwnCardPrefix;
    // How many digits the issuing bank's prefix has.
    static constexpr std::size_t kIssuerLength = kOwnBankPrefix.size();

    // Nothing typed.
    BKCardNumber() = default;
    // Persian and Arabic-Indic digits read as ASCII ones; any other character is kept, for the check to
    // refuse.
    static BKCardNumber fromText(std::string_view text);

    // The number as requests carry it: 16 ASCII digits once it passes its check.
    const std::string& digits() const { return digits_; }
    bool empty() const { return digits_.empty(); }
    // One of the bank's own cards: it begins with kOwnBankPrefix.
    bool isOwnBank() const;
    // The issuing bank's prefix, the first kIssuerLength digits; "" for a number shorter than a prefix.
    std::string issuerDigits() const;
    // What follows the issuer's prefix (of a masked card, the digits it shows); "" for a number shorter
    // than a prefix.
    std::string digitsAfterIssuer() const;
    // The name of the bank the card's prefix names, localised; "" for a number shorter than a prefix.
    std::string issuerName() const;
    // A credit card: its seventh digit is "2" or "3".
    bool isCreditCard() const;
    // As the screens show a card: groups of four joined by "-" ("6045-5512-3456-7890").
    std::string shown() const;
    // The first rule that fails, localised, "" when none does: empty gives `texts.missing`, anything but
    // 16 digits `texts.wrongLength`, and, where only the bank's own cards are taken, another bank's card
    // notOwnBankText().
    std::string failure(const BKNumberCheckTexts& texts = kBKCardNumberTexts,
                        BKCardIssuer issuer = BKCardIssuer::AnyBank) const;
    // "The card must be one of <the bank>'s", localised.
    static std::string notOwnBankText();

    bool operator==(const BKCardNumber&) const = default;

private:
    explicit BKCardNumber(std::string digits) : digits_(std::move(digits)) {}

    std::string digits_;
};
