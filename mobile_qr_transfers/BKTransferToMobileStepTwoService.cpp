/*
 * Builds the "tm2" request and reads its data reply into a receipt, whose text is the localised
 * "tm2.a" template. It then reports either an error text or the receipt's fields, together with
 * the owner's name held on the command. Field 0 unpacks to one digit string that is cut at fixed
 * offsets; field 1, when present, carries a sign character and then the balance.
 */
#include "mobile_qr_transfers/BKTransferToMobileStepTwoService.h"

#include "core/BKAccountNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKRequestBuilder.h"
#include "core/commands/BKAccountList.h"
#include "platform/foundation/Format.h"

namespace {

// Field 0 decodes to the source (13 digits), the destination (13), the date yyyymmdd, the trace (4) and
// eleven further digits before the amount.
constexpr std::size_t kTransferToMobileStepTwoDateStart = 2 * BKAccountNumber::kLength;
// Worked offsets: the date runs from 26 to 33, the trace from 34 to 37, the reference from 38 to
// 48 and the amount from 49 to the end.
constexpr std::size_t kTransferToMobileStepTwoTraceStart = 34;
constexpr std::size_t kReferenceStart = 38;
constexpr std::size_t kAmountStart = 49;
// The receipt text shows the destination from here on (its last four digits).
constexpr std::size_t kShownDestinationStart = 9;

} // namespace

std::vector<std::string> BKTransferToMobileStepTwoService::requestFields() const {
    // The account password is used when set; when it is empty, the token password goes in the same
    // first field. The settlement ID passes through BKOptionalField, so there are always six
    // fields before the token type.
    std::vector<std::string> fields = {accountPassword_.empty() ? tokenPassword_ : accountPassword_,
                                       accountCode_,
                                       destAccNumber_,
                                       amount_.digits(),
                                       destMobileNumber_,
                                       BKOptionalField(settlementID_)};
    // The token type is appended as a seventh field only when one is set.
    if (tokenType_) {
        fields.push_back(*tokenType_);
    }
    return fields;
}

BKDecoded<BKTransferToMobileReceipt> BKTransferToMobileStepTwoService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // An empty field list becomes an empty string, so the length check rejects it instead of
    // indexing field 0.
    const std::string booked = fields.empty() ? std::string() : unpackMarkedDigitPairs(fields[0]);
    // A string of exactly 49 digits passes, with an empty amount; anything shorter is a bad
    // format.
    if (booked.size() < kAmountStart) {
        return BKReplyError::badFormat();
    }
    BKTransferToMobileReceipt receipt;
    receipt.source = booked.substr(0, BKAccountNumber::kLength);
    receipt.destination = booked.substr(BKAccountNumber::kLength, BKAccountNumber::kLength);
    // The type name is derived from the destination's digits, not read from its own field.
    receipt.typeText = accountTypeName(receipt.destination);
    receipt.date = dateWithSlashes(booked, kTransferToMobileStepTwoDateStart);
    receipt.trace = booked.substr(kTransferToMobileStepTwoTraceStart,
                                  kReferenceStart - kTransferToMobileStepTwoTraceStart);
    receipt.reference = booked.substr(kReferenceStart, kAmountStart - kReferenceStart);
    // The amount is the rest of the string, grouped by thousands for display.
    receipt.amount = groupThousands(booked.substr(kAmountStart));
    // The template takes seven values in this order; the destination is shown from index 9, its
    // last four digits.
    receipt.text = platform::formatTemplate(BKLocalizedString("tm2.a"),
                                            {receipt.source, receipt.typeText,
                                             receipt.destination.substr(kShownDestinationStart),
                                             receipt.reference, receipt.date, receipt.amount, receipt.trace});
    // The balance is optional: a missing second field, or one that splitFirstCharacter cannot
    // split, leaves the balance sign and balance unset.
    if (fields.size() > 1) {
        if (const auto signedAmount = splitFirstCharacter(fields[1])) {
            receipt.balanceSign = signedAmount->first;
            receipt.balance = unpackMarkedDigitPairs(signedAmount->second);
        }
    }
    return receipt;
}

void BKTransferToMobileStepTwoService::report(BKTransferToMobileStepTwoServiceDelegate& delegate,
                                              const BKDecoded<BKTransferToMobileReceipt>& decoded) {
    if (!decoded) {
        delegate.transferToMobileStepTwoServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& receipt = *decoded;
    // The owner's name comes from the command, not the reply, and the balance sign and balance are
    // not passed in this message.
    delegate
        .transferToMobileStepTwoServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
            *this, receipt.source, receipt.destination, mobileOwnerName_, receipt.amount, receipt.date,
            receipt.trace, receipt.text);
}
