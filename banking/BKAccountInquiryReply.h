#pragma once

#include "core/BKReply.h"

#include <cstddef>
#include <string>

// The part of the account inquiry's reply that every transfer to another account of the bank reads:
// field 0 is the destination's code letter followed by marked digit pairs that decode to the code
// digit, the 13-digit account number and the amount's digits; field 1 is the destination's owner. The
// fields after them differ by command.
struct BKAccountInquiryReply {
    std::string accountCode;
    std::string accountCodeNo;
    std::string accountNo;
    // The amount's digits as they came (perhaps none): each command reads them its own way.
    std::string amountDigits;
    std::string destinationAccountOwner;
};

// Fields 0 and 1 of a data reply; the server's text for any other reply; a format error when fewer than
// `minimumFields` fields came (never fewer than the two it reads) or field 0 is too short.
BKDecoded<BKAccountInquiryReply> BKDecodeAccountInquiryReply(const BKReply& reply,
                                                             std::size_t minimumFields = 2);
