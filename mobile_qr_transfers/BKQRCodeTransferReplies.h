#pragma once

#include "core/BKReply.h"

#include <cstddef>
#include <string>

// The replies of the transfers that start from a QR transfer request, decoded. The four inquiries and
// four executions share their layouts in pairs, so each layout is read in one place.

// An inquiry from an account ("tq1" to an account, "cq1" to a card): field 0 is the source's type
// letter and a marked packed number (the code digit, a 13-digit number, then the amount), field 1 the
// owner, field 2 how the transfer is to be confirmed.
struct BKQRCodeAccountInquiry {
    std::string accountCode;
    std::string accountCodeNo;
    std::string accountNo;
    // Grouped with ",".
    std::string amount;
    std::string destinationAccountOwner;
    std::string tokenOrPin;
    // The reply key's template with the amount and the owner.
    std::string text;

    bool operator==(const BKQRCodeAccountInquiry&) const = default;
};
BKDecoded<BKQRCodeAccountInquiry> BKDecodeQRCodeAccountInquiry(const BKReply& reply);

// A booked transfer: the numbers on both ends, the amount grouped, the date "Y/M/D" (empty for a
// transfer to an IBAN, whose reply carries none), the trace and the texts.
struct BKQRCodeTransferReceipt {
    std::string source;
    std::string destination;
    std::string amount;
    std::string time;
    std::string trace;
    std::string smsContent;
    std::string text;

    bool operator==(const BKQRCodeTransferReceipt&) const = default;
};

// Field 0 a marked packed number of the source (13 digits), the destination (13 for an account, 16 for a
// card: BKAccountNumber::kLength or BKCardNumber::kLength), the date yyyymmdd, a 4-digit trace and the
// amount; an optional field 1 the source's new balance (a sign, then a marked packed number). `smsKey` words
// the receipt, `balanceKey` the receipt with the balance.
BKDecoded<BKQRCodeTransferReceipt> BKDecodeQRCodeAccountTransferReceipt(const BKReply& reply,
                                                                        std::size_t destinationLength,
                                                                        const char* smsKey,
                                                                        const char* balanceKey);

// "tq5": field 0 a marked packed number of the IBAN's 24 digits, a 6-digit trace and the amount.
BKDecoded<BKQRCodeTransferReceipt> BKDecodeQRCodeIbanTransferReceipt(const BKReply& reply);

// "cq3": exactly four fields (the amount, the owner, the source card, the destination card, all but the
// owner marked packed numbers). Any other data reply is not this inquiry's and is passed over: then
// `answered` is false and the delegate hears nothing.
struct BKQRCodeCardInquiry {
    bool answered = false;
    // Bare digits.
    std::string amount;
    std::string destinationAccountOwner;
    std::string srcCard;
    std::string destCard;
    // "ct3.a" with the amount grouped and the owner.
    std::string text;

    bool operator==(const BKQRCodeCardInquiry&) const = default;
};
BKDecoded<BKQRCodeCardInquiry> BKDecodeQRCodeCardInquiry(const BKReply& reply);

// "cq4": the source and destination as the server names them, its time text, the amount grouped and the
// trace; field 5 plays no part.
struct BKQRCodeCardReceipt {
    std::string source;
    std::string destination;
    std::string time;
    std::string amount;
    std::string trace;
    // "ct4.a" worded with the destination's bank.
    std::string text;

    bool operator==(const BKQRCodeCardReceipt&) const = default;
};
// `destCard` is the card the request named: its first six digits name its bank. `ownerName` is the
// destination's owner as the request named it (a replay knows none).
BKDecoded<BKQRCodeCardReceipt> BKDecodeQRCodeCardReceipt(const BKReply& reply, const std::string& destCard,
                                                         const std::string& ownerName);

// "tq6": field 1 the source account (marked), field 2 the IBAN's digits packed without a marker, field 3
// the amount (marked), field 4 the owner, field 5 the payment identifier, field 6 how the transfer is to
// be confirmed; field 0 plays no part.
struct BKQRCodeIbanInquiry {
    std::string accountNo;
    // "IR" and the digits.
    std::string sheba;
    std::string paymentId;
    std::string amount;
    std::string destinationAccountOwner;
    std::string tokenOrPin;
    // The reply key's template with the amount, the account, the owner and the IBAN.
    std::string text;

    bool operator==(const BKQRCodeIbanInquiry&) const = default;
};
BKDecoded<BKQRCodeIbanInquiry> BKDecodeQRCodeIbanInquiry(const BKReply& reply);
