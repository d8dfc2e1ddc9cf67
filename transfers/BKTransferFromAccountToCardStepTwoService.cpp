/*
 * Builds the "ct2" order request, decodes the receipt into an SMS text and a shown text, and
 * reports it. `requestFields` picks one password and appends the token type only when one is set.
 * `decode` cuts field 0 at fixed offsets and uses the balance template when field 1 exists.
 * `report` hands the delegate the receipt together with the inquiry's owner name, which is kept on
 * the command.
 */
#include "transfers/BKTransferFromAccountToCardStepTwoService.h"

#include "core/BKAccountNumber.h"
#include "core/BKCardNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKRequestBuilder.h"
#include "platform/foundation/Format.h"

namespace {

// Field 0 decodes to the source (13 digits), the card (16), the date yyyymmdd and the trace (4) before
// the amount.
constexpr std::size_t kAccountToCardDateStart = BKAccountNumber::kLength + BKCardNumber::kLength;
// The date starts at 13 + 16 = 29, the trace at 29 + 8 = 37 and the amount at 37 + 4 = 41.
constexpr std::size_t kAccountToCardTraceStart = kAccountToCardDateStart + 8;
constexpr std::size_t kAccountToCardAmountStart = kAccountToCardTraceStart + 4;

} // namespace

std::vector<std::string> BKTransferFromAccountToCardStepTwoService::requestFields() const {
    // The account password wins whenever it is non-empty; only an empty one lets the token
    // password through.
    std::vector<std::string> fields = {accountPassword_.empty() ? tokenPassword_ : accountPassword_,
                                       accountCode_,
                                       destinationAccountNumber_,
                                       destinationCardNumber_,
                                       amount_.digits(),
                                       BKOptionalField(depositID_)};
    // Without a token type the request has six fields; with one it has seven.
    if (tokenType_) {
        fields.push_back(*tokenType_);
    }
    return fields;
}

BKDecoded<BKAccountToCardReceipt>
BKTransferFromAccountToCardStepTwoService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // No fields gives an empty digit string, which then fails the length check below.
    const std::string booked = fields.empty() ? std::string() : unpackMarkedDigitPairs(fields[0]);
    if (booked.size() < kAccountToCardAmountStart) {
        return BKReplyError::badFormat();
    }
    BKAccountToCardReceipt receipt;
    receipt.source = booked.substr(0, BKAccountNumber::kLength);
    receipt.card = booked.substr(BKAccountNumber::kLength, BKCardNumber::kLength);
    receipt.date = dateWithSlashes(booked, kAccountToCardDateStart);
    receipt.trace = booked.substr(kAccountToCardTraceStart, 4);
    receipt.amount = groupThousands(booked.substr(kAccountToCardAmountStart));
    receipt.smsContent =
        platform::formatTemplate(BKLocalizedString("ct2.a"),
                                 {receipt.source, receipt.card, receipt.date, receipt.amount, receipt.trace});
    // Without a balance field, the shown text is the same as the SMS text.
    if (fields.size() == 1) {
        receipt.text = receipt.smsContent;
        return receipt;
    }
    // The new balance: its sign, then a marked packed number.
    const auto balanceField = splitFirstCharacter(fields[1]);
    // A field that cannot be split, or a sign with no digits after it, is a bad layout even though
    // field 0 decoded.
    if (!balanceField || balanceField->second.empty()) {
        return BKReplyError::badFormat();
    }
    receipt.text = platform::formatTemplate(
        BKLocalizedString("ct2.a.bal"),
        {receipt.source, receipt.card, receipt.date, receipt.amount, receipt.trace,
         groupThousands(unpackMarkedDigitPairs(balanceField->second)), balanceField->first});
    return receipt;
}

void BKTransferFromAccountToCardStepTwoService::report(
    BKTransferFromAccountToCardStepTwoServiceDelegate& delegate,
    const BKDecoded<BKAccountToCardReceipt>& decoded) {
    if (!decoded) {
        delegate.transferFromAccountToCardStepTwoServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& receipt = *decoded;
    // The date fills the time slot, and the SMS text is sent rather than the balance text.
    delegate
        .transferFromAccountToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
            *this, receipt.source, receipt.card, cardOwnerName_, receipt.amount, receipt.date, receipt.trace,
            receipt.smsContent);
}
