#pragma once

#include "core/BKReply.h"

#include <array>
#include <string>
#include <string_view>

// The three-letter codes of the currencies whose rates the exchange screen offers, in its order. Each
// is also a key of the string tables, whose text names the currency.
inline constexpr std::array<std::string_view, 28> kBKExchangeCurrencyCodes = {
    "USD", "EUR", "GBP", "JPY", "CHF", "AUD", "CAD", "NOK", "DKK", "SEK", "AED", "KWD", "BHD", "QAR",
    "OMR", "SAR", "TRY", "TRL", "INR", "SYP", "KZT", "CNY", "LYD", "AMD", "DZA", "VEF", "RUB", "SGD"};

// A currency's rates as "cur" answers them. Data fields: 0 the currency's code, 1 packed digits (no
// marker) of which the first 54 are three groups of a rate, a date and a time, six digits each. The text
// is "cur.a" over ten values: the currency's name (its code in upper case looked up in the string
// tables), then rate, date and time of the first group, of the third group and of the second group, in
// that order. A rate loses its leading zeros ("000000" is "0") and is grouped by thousands; a date is its
// three pairs joined by "/", a time by ":". Fewer than two fields or fewer than 54 digits is
// "ERR_BAD_FORMAT"; a server text is a message.
BKDecoded<std::string> BKDecodeExchangeRates(const BKReply& reply);
