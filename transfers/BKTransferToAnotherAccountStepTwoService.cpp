/*
 * Builds the confirmation request of a transfer to another account and decodes its receipt reply,
 * then reports the receipt or an error text to the delegate. Field 0 of the reply unpacks into a
 * digit string read at fixed offsets. A field 1, when present, adds the source's new balance to
 * the shown text only; the text-message body never includes it.
 */
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"

#include "core/BKAccountNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKRequestBuilder.h"
#include "platform/foundation/Format.h"

namespace {

// Field 0 decodes to the source (13 digits), the destination (13), the date yyyymmdd and the trace (4)
// before the amount, which must have at least one digit.
constexpr std::size_t kTransferToAnotherAccountStepTwoDateStart = 2 * BKAccountNumber::kLength;
// With 13-digit account numbers the date starts at 26, the trace at 34 and the amount at 38. An
// unpacked field therefore needs at least 39 digits.
constexpr std::size_t kTransferToAnotherAccountStepTwoTraceStart =
    kTransferToAnotherAccountStepTwoDateStart + 8;
constexpr std::size_t kTransferToAnotherAccountStepTwoAmountStart =
    kTransferToAnotherAccountStepTwoTraceStart + 4;

} // namespace

std::vector<std::string> BKTransferToAnotherAccountStepTwoService::requestFields() const {
    // The first slot holds the account password, or the token password when the account password
    // is empty; never both.
    std::vector<std::string> fields = {accountPassword_.empty() ? tokenPassword_ : accountPassword_,
                                       accountCode_, destinationAccountNumber_, amount_.digits(),
                                       BKOptionalField(depositID_)};
    // The token type is appended only when set, so the request has five or six fields.
    if (tokenType_) {
        fields.push_back(*tokenType_);
    }
    return fields;
}

BKDecoded<BKTransferToAnotherAccountReceipt>
BKTransferToAnotherAccountStepTwoService::decode(const BKReply& reply) const {
    // A reply that is not a data reply becomes an error carrying the server's message, which
    // report then shows through the text callback.
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // A reply without field 0 yields an empty string, which the size check below rejects instead
    // of indexing out of range.
    const std::string booked = fields.empty() ? std::string() : unpackMarkedDigitPairs(fields[0]);
    // The comparison is <= because the amount needs at least one digit after offset 38. A 38-digit
    // string is rejected; a 39-digit one is accepted with a one-digit amount.
    if (booked.size() <= kTransferToAnotherAccountStepTwoAmountStart) {
        return BKReplyError::badFormat();
    }
    BKTransferToAnotherAccountReceipt receipt;
    receipt.source = booked.substr(0, BKAccountNumber::kLength);
    receipt.destination = booked.substr(BKAccountNumber::kLength, BKAccountNumber::kLength);
    receipt.date = dateWithSlashes(booked, kTransferToAnotherAccountStepTwoDateStart);
    receipt.trace = booked.substr(kTransferToAnotherAccountStepTwoTraceStart, 4);
    // Both the amount and the balance are worded in the source's currency, whereas the inquiry
    // used the destination's.
    const std::string currency = BKAccountNumber::fromText(receipt.source).currency();
    auto& wording = amountWording();
    receipt.amount = wording.getAmountConsideringCurrencyEnteghalVajhwithAndAnd(
        currency, booked.substr(kTransferToAnotherAccountStepTwoAmountStart), "");
    receipt.smsContent = platform::formatTemplate(
        BKLocalizedString("tn2.a.bal"),
        {receipt.source, receipt.destination, receipt.date, receipt.amount, receipt.trace});
    // When the reply has only field 0, the text-message body doubles as the shown text.
    if (fields.size() == 1) {
        receipt.text = receipt.smsContent;
        return receipt;
    }
    // The source's new balance: its sign, then a marked packed number.
    const auto balanceField = splitFirstCharacter(fields[1]);
    // A missing sign or an empty unpacked number is a bad format. balanceField is dereferenced
    // below only after balance proved non-empty, which requires balanceField to be present.
    const std::string balance = balanceField ? unpackMarkedDigitPairs(balanceField->second) : std::string();
    if (balance.empty()) {
        return BKReplyError::badFormat();
    }
    const std::string balanceText =
        wording.getAmountConsideringCurrencywithAndAnd(currency, balance, balanceField->first);
    // The template receives seven values, and the last one is passed empty.
    receipt.text = platform::formatTemplate(
        BKLocalizedString("tn20b"),
        {receipt.source, receipt.destination, receipt.date, receipt.amount, receipt.trace, balanceText, ""});
    return receipt;
}

void BKTransferToAnotherAccountStepTwoService::report(
    BKTransferToAnotherAccountStepTwoServiceDelegate& delegate,
    const BKDecoded<BKTransferToAnotherAccountReceipt>& decoded) {
    if (!decoded) {
        delegate.transferToAnotherAccountStepTwoServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& receipt = *decoded;
    // The owner's name is not in this reply. It is destAccountOwner_, as set on the command before
    // sending.
    delegate
        .transferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
            *this, receipt.source, receipt.destination, destAccountOwner_, receipt.amount, receipt.date,
            receipt.trace, receipt.smsContent);
}
