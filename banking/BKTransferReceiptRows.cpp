/*
 * Maps a transfer kind (0 card, 1 account, 2 IBAN, 3 facility) and a number to what the receipt
 * displays, the logo it uses and the form a save stores. It also builds the amount row's caption
 * and value, and the time row's text when the reply gives no time.
 */
#include "banking/BKTransferReceiptRows.h"

#include "core/BKAccountRules.h"
#include "core/BKAmount.h"
#include "core/BKCardNumber.h"
#include "core/BKCurrencyWording.h"
#include "core/BKIBAN.h"
#include "core/BKMaskedNumber.h"
#include "core/BKReplyFields.h"
#include "core/BKSavedIBANForms.h"
#include "ui/BKMomentTexts.h"

namespace {

constexpr int kCard = 0, kAccount = 1, kIBAN = 2, kFacility = 3;

// Characters `first` to `last` (counted from 1) of `text`, as many of them as it has.
std::string_view characters(std::string_view text, std::size_t first, std::size_t last) {
    // Requires `first` of at least 1. For first 11 and last 12, a 12-character text gives two
    // characters, an 11-character text gives one, and a 10-character text gives none.
    if (text.size() < first)
        return {};
    // substr clamps the count to what is left, so a text that ends inside the range gives only its
    // tail.
    return text.substr(first - 1, last - first + 1);
}

} // namespace

std::optional<std::string_view> BKTransferKindNameKey(int kind) {
    switch (kind) {
    case kCard:
        return "APPLICATION_UI_CARDTYPE";
    case kAccount:
        return "APPLICATION_UI_ACCOUNTTYPE";
    case kIBAN:
        return "APPLICATION_UI_SHEBATYPE";
    case kFacility:
        return "APPLICATION_UI_TASHILATTYPE";
    default:
        return std::nullopt;
    }
}

std::string BKTransferNumberShown(int kind, std::string_view number) {
    switch (kind) {
    case kCard:
        return maskNumberForDisplay(number, BKNumberMask::CardLastFour);
    case kAccount:
    case kFacility:
        return maskNumberForDisplay(number, BKNumberMask::AccountLastFour);
    case kIBAN:
        // As printed, once it holds more than its "IR".
        return number.size() > BKIBAN::kCountryCode.size() && number.starts_with(BKIBAN::kCountryCode)
                   ? BKIBAN::groupedText(number)
                   : std::string(number);
    default:
        return std::string(number);
    }
}

std::optional<std::string> BKTransferLogoName(int kind, std::string_view number) {
    switch (kind) {
    case kCard: {
        // A card number too short to hold an issuer prefix gives empty digits and no logo.
        const std::string issuer = BKCardNumber::fromText(number).issuerDigits();
        if (issuer.empty())
            return std::nullopt;
        return issuer + ".png";
    }
    case kAccount:
    case kFacility:
        return std::string(BKCardNumber::kOwnBankPrefix) + ".png";
    default:
        return std::nullopt;
    }
}

std::optional<std::string> BKTransferSavedNumber(int kind, std::string_view number) {
    switch (kind) {
    case kCard:
    case kAccount:
        return std::string(number);
    case kIBAN:
        // Drops the first two characters whatever they are; a number shorter than two becomes an
        // empty form.
        return BKStoredIBANForm(number.size() >= 2 ? number.substr(2) : std::string_view());
    case kFacility:
        return groupDigitsByFour(number, ' ');
    default:
        return std::nullopt;
    }
}

BKTransferAmountRow BKTransferReceiptAmount(int sourceKind, std::string_view source,
                                            std::string_view amount) {
    const std::string_view currency = characters(source, 11, 12);
    // An account number too short to give two currency characters is treated like a card: its
    // amount is not grouped and its caption is chosen from whether the amount parses.
    const bool ofAccount = sourceKind == kAccount && currency.size() == kRialCurrencyCode.size();
    // A foreign-currency account skips the parse test and always gets the AMOUNT2 caption.
    if (ofAccount && currency != kRialCurrencyCode)
        return {"APPLICATION_UI_AMOUNT2", std::string(amount)};
    std::string shown = ofAccount ? BKGroupedAmountText(amount) : std::string(amount);
    // An amount worded with its unit ("2,500,000 Rial") under a caption that names none, so that no unit
    // stands twice.
    const bool bare = BKAmount::fromText(shown).has_value();
    // Only a value that BKAmount::fromText parses gets the plain AMOUNT caption; anything else
    // gets AMOUNT2.
    return {bare ? "APPLICATION_UI_AMOUNT" : "APPLICATION_UI_AMOUNT2", std::move(shown)};
}

std::string BKTransferReceiptTimeOf(platform::Date now) {
    return BKPersianDateOf(now) + " " + BKTimeOfDayOf(now);
}
