/*
 * Decodes fields 0 and 1 of an account inquiry's data reply. It splits off field 0's code letter,
 * unpacks the rest to digits and cuts them at fixed offsets into the code digit, the account
 * number and the amount.
 */
#include "banking/BKAccountInquiryReply.h"

#include "core/BKReplyFields.h"

#include <algorithm>

namespace {

// Field 0 decodes to the code digit and the 13-digit account before the amount.
constexpr std::size_t kInquiryAccountNumberStart = 1;
// Digit 0 is the code digit and digits 1 to 13 the account, so at least 14 digits are needed; 16
// digits leave a 2-digit amount.
constexpr std::size_t kInquiryAmountStart = 14;

} // namespace

BKDecoded<BKAccountInquiryReply> BKDecodeAccountInquiryReply(const BKReply& reply,
                                                             std::size_t minimumFields) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // Too few fields skips the split and leaves the digits empty, so the length check below
    // returns the format error and lettered is never read while empty.
    const auto lettered = fields.size() < std::max<std::size_t>(minimumFields, 2)
                              ? std::nullopt
                              : splitFirstCharacter(fields[0]);
    const std::string digits = lettered ? unpackMarkedDigitPairs(lettered->second) : std::string();
    if (digits.size() < kInquiryAmountStart) {
        return BKReplyError::badFormat();
    }
    BKAccountInquiryReply inquiry;
    inquiry.accountCode = lettered->first;
    inquiry.accountCodeNo = digits.substr(0, kInquiryAccountNumberStart);
    inquiry.accountNo =
        digits.substr(kInquiryAccountNumberStart, kInquiryAmountStart - kInquiryAccountNumberStart);
    inquiry.amountDigits = digits.substr(kInquiryAmountStart);
    inquiry.destinationAccountOwner = fields[1];
    return inquiry;
}
