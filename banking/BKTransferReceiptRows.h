#pragma once

#include "platform/foundation/Date.h"

#include <optional>
#include <string>
#include <string_view>

// How the transfer receipt shows and saves the numbers of each kind (0 card, 1 account, 2 IBAN,
// 3 facility) and words its amount and time. Pure functions of their arguments.
//
// A number shorter than its kind expects (a card's four last digits and six of its issuer, 13 characters
// for an account or facility number) shows, saves and names its logo from the characters it has; nothing
// reads past its end.

// The string-table key of the kind's name; nothing for a kind outside 0 to 3.
std::optional<std::string_view> BKTransferKindNameKey(int kind);

// A card as twelve asterisks, a blank and its last four digits (a card of 16 or of 19 digits, ASCII or
// Persian); an account or facility number as nine asterisks, a blank and the last four of its 13 digits
// (both masked numbers one left-to-right run, maskNumberForDisplay); an IBAN ("IR" and digits) as printed
// (BKIBAN::groupedText); anything else unchanged.
std::string BKTransferNumberShown(int kind, std::string_view number);

// The image name of the row's logo: a card's issuer prefix with ".png", the bank's own "604555.png" for
// an account or facility; nothing for an IBAN, another kind or a card number shorter than a prefix.
std::optional<std::string> BKTransferLogoName(int kind, std::string_view number);

// What saving the number stores: a card or account unchanged; an IBAN without its first two
// characters ("IR") in the stored form (BKStoredIBANForm); a facility number grouped by four with blanks.
// Nothing for a kind outside 0 to 3.
std::optional<std::string> BKTransferSavedNumber(int kind, std::string_view number);

struct BKTransferAmountRow {
    std::string captionKey;
    std::string value;
};

// The amount row. From an account of rials (its characters 11 and 12 are "00") an amount of digits
// alone is grouped by thousands; from an account of another currency the caption names the amount
// in that currency; from a card, another kind, or an account number too short to hold its currency
// code, the amount stands as given. The caption names the rial only over a bare number: an amount
// worded with its unit stands under the plain "amount", so that no unit is named twice.
BKTransferAmountRow BKTransferReceiptAmount(int sourceKind, std::string_view source, std::string_view amount);

// The time row of a transfer whose reply names no time: the local date of `now` in the Persian calendar
// and the hour and minute, "yyyy/mm/dd hh:mm", written as the bank's booked dates are.
std::string BKTransferReceiptTimeOf(platform::Date now);
