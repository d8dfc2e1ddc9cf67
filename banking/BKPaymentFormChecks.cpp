/*
 * Length checks for payment identifiers the customer types and for a card's second password. Each
 * gives a localised failure text, or an empty string when the value passes.
 */
#include "banking/BKPaymentFormChecks.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

std::string BKPaymentIdentifierFailure(std::string_view identifier, std::size_t shortest, std::size_t longest,
                                       std::string_view missingKey, std::string_view wrongKey) {
    // An empty value is reported as missing before any length test, even when `shortest` is 0.
    if (identifier.empty())
        return BKLocalizedString(missingKey);
    const std::size_t length = platform::utf16Length(identifier);
    // Both bounds are inclusive. With shortest 4 and longest 8, lengths 4 and 8 pass, while 3 and
    // 9 fail.
    if (length < shortest || length > longest)
        return BKLocalizedString(wrongKey);
    return {};
}

std::string BKSecondPasswordFailure(std::string_view password, std::size_t shortest, std::size_t longest) {
    // An empty password and one of the wrong length give different texts.
    return BKPaymentIdentifierFailure(password, shortest, longest, "APPLICATION_UI_PLEASEENTERCARDPASSWORD",
                                      "APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
}
