#pragma once

#include "core/BKAmountChecks.h"

#include <optional>
#include <string>
#include <string_view>

// The checks the transfer forms share. Each answers the localised texts of its failed rules joined
// without separator, "" when all pass, so that a form appends them to its one alert in its own order.
// Lengths count UTF-16 units; a number too short for a position is read as far as it goes.

// A destination account number, the first rule that fails: empty gives
// "APPLICATION_UI_PLEASEENTERDESTINATIONACCOUNTNUMBER", a length other than 13
// "APPLICATION_UI_ACCUNTMUSTBE", a wrong check digit "APPLICATION_UI_ACCOUNTWRONGNUMBER".
std::string BKDestinationAccountCheckFailures(std::string_view destination);

// The source account number against a 13-character destination (whether or not its check digit
// passed; nothing for any other length): the same currency digits (positions 10 and 11) and the same
// number give "APPLICATION_UI_SOURCEANDDESTINATIONACCOUNTARESAME"; other currency digits give
// "APPLICATION_UI_ACCOUNTCURRENCY".
std::string BKSourceAndDestinationCheckFailures(std::string_view source, std::string_view destination);

// The card an account pays into, which must be one of the bank's own: empty gives
// "APPLICATION_UI_PLEASEENTERDESTINATIONCARDNUMBER"; 16 characters give "APPLICATION_UI_BELONGCARDNUMBER"
// (filled with the bank's name) when the first six are not the bank's prefix and, independently,
// "APPLICATION_UI_CANNOTUSECREADITCARD" when the seventh is "2" or "3" (a credit card); any other
// length gives "APPLICATION_UI_CARDNUMBERLENGHT". No check digit is tested.
std::string BKAccountToCardCheckFailures(std::string_view card);

// Whether an IBAN check tests the check digits or leaves them to the server.
enum class BKIBANCheckDigits { LeftToServer, Tested };

// The keys an IBAN check names a missing IBAN and one of the wrong length by: a transfer's destination
// by default, a loan's IBAN where a form pays a loan.
struct BKIBANCheckTexts {
    std::string_view missing;
    std::string_view wrongLength;
};
inline constexpr BKIBANCheckTexts kBKDestinationIBANTexts = {"APPLICATION_UI_PLEASEENTERDESTINATIONSHEBA",
                                                             "APPLICATION_UI_DESTINATIONSHEBALENGTH"};

// A destination IBAN's 24 digits (no "IR", no blanks), the first rule that fails: empty gives
// `texts.missing`, a length other than 24 `texts.wrongLength`, check digits that fail the mod-97 rule
// (when tested) "APPLICATION_UI_IBANNOTCORRECT"; then, with a source account, an IBAN whose last 13
// characters are the source's number "APPLICATION_UI_SAMEACC".
std::string BKDestinationIBANCheckFailures(std::string_view iban,
                                           std::optional<std::string_view> sourceAccountNumber,
                                           BKIBANCheckDigits checkDigits,
                                           const BKIBANCheckTexts& texts = kBKDestinationIBANTexts);

// A payment identifier, optional: one that a request field cannot carry (a blank, a character outside
// printable ASCII or one of those the screening refuses) gives "APPLICATION_UI_NONASCII".
std::string BKPaymentIdentifierCheckFailures(std::string_view paymentId);
