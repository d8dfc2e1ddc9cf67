#pragma once

#include "core/BKReply.h"

#include <string>

// What the server answers to a special payment's inquiry ("sp1").
struct BKSpecialPaymentInquiryReply {
    // The amount exactly as received: neither unpacked nor grouped.
    std::string amount;
    // The paying card and the two identifiers as the payment must send them.
    std::string cardNumber;
    std::string serviceID;
    std::string paymentID;
    // The organisation, the service and the note for the customer, put back in reading order.
    std::string orgName;
    std::string serviceName;
    std::string customerDesc;
    // "special.payment.i" with the organisation, the service and the amount.
    std::string text;

    bool operator==(const BKSpecialPaymentInquiryReply&) const = default;
};

// A special payment's inquiry. Data fields: 0 the card, 1 the service identifier and 2 the payment
// identifier (marked packed), 3 the amount as it comes, then three texts that the server sends with
// their characters in reverse order: 4 the organisation, 5 the service and 6 the note for the customer.
// Fewer than seven fields is "ERR_BAD_FORMAT"; a server text is a message.
BKDecoded<BKSpecialPaymentInquiryReply> BKDecodeSpecialPaymentInquiry(const BKReply& reply);

// A special payment's receipt.
struct BKSpecialPaymentReceiptReply {
    // Grouped by thousands.
    std::string amount;
    // "yyyy/mm/dd".
    std::string date;
    std::string trace;
    std::string serviceID;
    std::string settlementID;
    // The code the organisation gives for the payment, as it comes.
    std::string paymentPin;
    // The issuer's six digits and the card's last four, as sent.
    std::string cardField;
    // The issuer's name from the string tables (its six digits when the tables do not name it).
    std::string bankName;
    // "card.special.payment": the text shown, archived and offered as an SMS.
    std::string text;

    bool operator==(const BKSpecialPaymentReceiptReply&) const = default;
};

// A special payment's receipt. Data fields, all but the last marked packed: 0 the amount, 1 the date
// (yyyymmdd), 2 the trace, 3 the service identifier, 4 the settlement identifier, 5 the paying card (the
// issuer's six digits, then its last four), 6 the payment PIN as it comes. Fewer than seven fields, a
// date of fewer than 8 digits or a card of fewer than 10 is "ERR_BAD_FORMAT"; a server text is a message.
BKDecoded<BKSpecialPaymentReceiptReply> BKDecodeSpecialPaymentReceipt(const BKReply& reply);

// The text with its characters in reverse order, a character being one code point: a character beyond
// the Basic Multilingual Plane is moved whole, never split into its two UTF-16 halves.
std::string BKReversedByCodePoint(const std::string& text);
