/*
 * Decodes the "tm1" data reply into an inquiry, builds the inbox text from its amount, and reports
 * either the error text or the inquiry's fields to the delegate. decode reads fixed fields from
 * the front and the flag and token types from the back, so whatever lies between them is the
 * owner's accounts.
 */
#include "mobile_qr_transfers/BKTransferToMobileStepOneService.h"

#include "banking/BKInquiryConfirmation.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

namespace {

// The account code, the number, the amount, the owner, the flag and the token types.
constexpr std::size_t kFieldsWithoutAccounts = 6;
// Accounts start after the code, number, amount and owner; with exactly six fields flagAt is 4 and
// the loop adds none.
constexpr std::size_t kFirstAccount = 4;
constexpr std::string_view kTokenFlag = "1";

} // namespace

BKDecoded<BKTransferToMobileInquiry> BKTransferToMobileStepOneService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.size() < kFieldsWithoutAccounts) {
        return BKReplyError::badFormat();
    }
    // The amount is unpacked before any field is kept; an unreadable amount makes the whole reply
    // a bad format.
    const auto amount = BKAmount::fromDigits(unpackMarkedDigitPairs(fields[2]));
    if (!amount) {
        return BKReplyError::badFormat();
    }
    BKTransferToMobileInquiry inquiry;
    inquiry.accountCode = fields[0];
    inquiry.mobileNumber = unpackMarkedDigitPairs(fields[1]);
    inquiry.amount = *amount;
    inquiry.owner = fields[3];
    // Worked: eight fields put the flag at 6 and the token types at 7, leaving fields 4 and 5 as
    // two accounts.
    const std::size_t flagAt = fields.size() - 2;
    for (std::size_t index = kFirstAccount; index < flagAt; ++index) {
        inquiry.destinationAccounts.push_back(unpackMarkedDigitPairs(fields[index]));
    }
    inquiry.tokenFlag = fields[flagAt];
    // Only the exact text "1" reads the token types; any other flag leaves tokenArray empty.
    if (inquiry.tokenFlag == kTokenFlag) {
        inquiry.tokenArray = BKSplitTokenTypes(fields.back());
    }
    return inquiry;
}

std::string BKTransferToMobileStepOneService::shownText(const BKTransferToMobileInquiry& inquiry) const {
    return platform::formatTemplate(BKLocalizedString("tm1.approved"), {inquiry.amount.grouped()});
}

void BKTransferToMobileStepOneService::report(BKTransferToMobileStepOneServiceDelegate& delegate,
                                              const BKDecoded<BKTransferToMobileInquiry>& decoded) {
    if (!decoded) {
        delegate.transferToMobileStepOneServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& inquiry = *decoded;
    // The token types are not among the arguments; the delegate reads them from the command's
    // tokenArray.
    delegate
        .transferToMobileStepOneServiceSeccessWithAccountCodeAndDestinationMobileNoAndDestinationMobileOwnerAndDestinationAccountsAndAmountAndTokenFlag(
            *this, inquiry.accountCode, inquiry.mobileNumber, inquiry.owner, inquiry.destinationAccounts,
            inquiry.amount, inquiry.tokenFlag);
}
