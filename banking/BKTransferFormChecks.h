#pragma once

#include "core/BKAmountChecks.h"
#include "core/BKIBAN.h"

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

std::string BKDestinationIBANCheckFailures(std::string_view iban,
                                           std::optional<std::string_view> sourceAccountNumber,
                                           BKIBANCheckDigits checkDigits,
                                           const BKNumberCheckTexts& texts = kBKDestinationIBANTexts);

// A payment identifier, optional: one that a request field cannot carry (a blank, a character outside
// printable ASCII or one of those the screening refuses) gives "APPLICATION_UI_NONASCII".
std::string BKPaymentIdentifierCheckFailures(std::string_view paymentId);
