#pragma once

#include "core/BKReply.h"
#include "core/BKTracedText.h"

#include <string>

// What the server answers to a bill inquiry ("pg1" by card, "pg4" from an account).
struct BKBillInquiry {
    // The bill type's key as the server sent it (not its text).
    std::string billType;
    // The amount as received, not unpacked; grouped by thousands when it is digits alone.
    std::string amount;
    // The paying card or account as the payment must name it, and the bill's two identifiers.
    std::string number;
    std::string billID;
    std::string paymentID;
    // "bill.i" with the bill type's text and the amount.
    std::string text;

    bool operator==(const BKBillInquiry&) const = default;
};

// A bill inquiry: message parameters 0 (the bill type key) and 1 (the amount), then the paying number,
// the bill identifier and the payment identifier as marked packed data fields. Anything shorter is
// "ERR_BAD_FORMAT"; a server text is a message.
BKDecoded<BKBillInquiry> BKDecodeBillInquiry(const BKReply& reply);

// Which receipt a payment reply words.
enum class BKBillReceiptKind {
    // "pg2": six data fields, the sixth naming the paying card's bank; worded with "bill.payed.card".
    Card,
    // "pg5": five data fields; worded with "bill.payed".
    Account,
};

// A bill payment's receipt text and its trace. Data fields: 0 the bill type code ("b" before it is the
// key of its name), 1 the amount, 2 the date (yyyymmdd, written "yyyy/mm/dd", then the time: hhmmss
// written "hh:mm:ss", any other length as it comes), 3 the payment's trace, 4 the bill identifier and, by
// card, 5 the card's issuer (six digits, whose text is the bank's name) followed by the rest of the card;
// all but field 0 marked packed. A date of fewer than 8 digits or a card field of fewer than 6 is
// "ERR_BAD_FORMAT", as is a reply with fewer fields.
BKDecoded<BKTracedText> BKDecodeBillReceipt(const BKReply& reply, BKBillReceiptKind kind);
