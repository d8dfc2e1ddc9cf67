#pragma once

#include "core/BKReply.h"
#include "core/BKTracedText.h"

#include <optional>
#include <string>
#include <string_view>

// One charge code as a reply field describes it, worded for the customer. Positions count characters
// (UTF-16 code units): 0 the operator's code ("st." and the character names it), 1 the amount's category
// ("cat." and the character gives the amount, grouped here), 2 and 3 the day (month and day, packed), 4 to
// 6 the time (hour, minute, second, packed), then two marked packed numbers, the first with its marker at
// 7 and the second with its marker at the first "p" from position 8 on or, without one, the first "u".
struct BKChargeRecord {
    std::string operatorName;
    std::string amount;
    // "mm/dd".
    std::string date;
    // "hhmmss", as it comes.
    std::string time;
    std::string firstNumber;
    std::string secondNumber;

    bool operator==(const BKChargeRecord&) const = default;
};

// The record of one field; nothing for a field shorter than nine characters or without a second marker.
std::optional<BKChargeRecord> BKDecodeChargeRecord(std::string_view field);

// How a charge code was paid for.
enum class BKChargePayment {
    // "scc": a record and the paying card as a marked packed number of six digits or more; worded with
    // "scc.a.card", naming the card's bank by its first six digits and showing the rest.
    Card,
    // "sca": a record; worded with "scc.a", the first number without its padding zeros.
    Account,
};

// A purchase's text, the server's message, or "ERR_BAD_FORMAT" for a data reply that lacks a field or
// whose record or card cannot be read. The record's day is not part of the text. A purchase names no
// trace: the record's numbers are the code's own serial and the code itself, which is the customer's
// secret and never kept as a trace.
BKDecoded<BKTracedText> BKDecodeChargePurchase(const BKReply& reply, BKChargePayment payment);

// A list of charge codes ("sci", "scd"): every data field a record, each worded with the key made of the
// reply's command, action code and message key, and followed by "\n\n". No field gives an empty text; one
// field that is not a record makes the whole reply "ERR_BAD_FORMAT". A server text is a message.
BKDecoded<std::string> BKDecodeChargeList(const BKReply& reply);
