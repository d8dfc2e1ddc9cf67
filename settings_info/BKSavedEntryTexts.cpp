/*
 * Gives the saved-entry screens, for each of the five number kinds, the maximum typed length, the
 * IBAN validity test, the number as the list shows it and its caption. All of them switch on
 * NumberStorage's type values and hold no state.
 */
#include "settings_info/BKSavedEntryTexts.h"

#include "core/BKAccountNumber.h"
#include "core/BKAccountRules.h"
#include "core/BKCardNumber.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKSavedIBANForms.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Text.h"

namespace {

// Lengths count characters, not bytes: a number typed with Persian digits takes two bytes a digit.
std::size_t characterCount(std::string_view number) {
    // Counts UTF-16 code units, so a Persian digit counts as one character, like an ASCII digit.
    return platform::utf16Length(number);
}

} // namespace

std::size_t BKSavedEntryMaximumLength(std::int64_t type) {
    switch (type) {
    case NumberStorage::Card:
        return BKCardNumber::kLength;
    case NumberStorage::AccountNumber:
        return BKAccountNumber::kLength;
    case NumberStorage::Loan:
        return 13;
    case NumberStorage::IBAN:
        return BKIBAN::kDigitCount;
    case NumberStorage::Bill:
        return 18;
    // A zero maximum length is what any unknown type receives.
    default:
        return 0;
    }
}

bool BKIsInvalidIBANEntry(std::int64_t type, std::string_view number) {
    return type == NumberStorage::IBAN && !BKIBANEntryInStoredForm(number);
}

std::string BKSavedEntryListNumber(std::int64_t type, std::string_view number) {
    // Grouping applies only at exactly 16 characters. For example, "6037991234567890" becomes
    // "6037-9912-3456-7890", while a 15-digit card is shown as stored.
    if (type == NumberStorage::Card && characterCount(number) == BKCardNumber::kLength)
        return groupDigitsByFour(number, '-');
    // The validity test comes before the IBAN grouping, so an invalid IBAN never reaches
    // BKIBAN::groupedText.
    if (BKIsInvalidIBANEntry(type, number))
        return BKLocalizedString("APPLICATION_UI_INVALIDDATA");
    if (type == NumberStorage::IBAN)
        return BKIBAN::groupedText(number);
    return std::string(number);
}

std::string BKSavedEntryListCaption(std::int64_t type, const std::optional<std::string>& name) {
    std::string_view key;
    switch (type) {
    case NumberStorage::Card:
        key = "APPLICATION_UI_CARDNUMBER";
        break;
    case NumberStorage::AccountNumber:
        key = "APPLICATION_UI_ACCOUNTNUMBER";
        break;
    case NumberStorage::IBAN:
        key = "APPLICATION_UI_SHEBANUMBER";
        break;
    case NumberStorage::Loan:
        key = "APPLICATION_UI_FACILITIESNUMBER";
        break;
    case NumberStorage::Bill:
        key = "APPLICATION_UI_BILLID";
        break;
    // An unknown type gets an empty caption and no name, even when one is given.
    default:
        return {};
    }
    std::string caption = BKLocalizedString(key);
    // A name that is present but empty still adds the two blanks.
    if (name)
        caption += "  " + *name;
    return caption;
}
