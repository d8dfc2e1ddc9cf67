/*
 * Builds the request fields of the IBAN transfer, reads the receipt out of the reply's first data
 * field, and hands the result to the delegate as exactly one of its two messages.
 */
#include "transfers/BKTransferPayaStepTwoService.h"

#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKRequestBuilder.h"
#include "platform/foundation/Format.h"

namespace {

// Field 0 decodes to the IBAN's 24 digits and the 6-digit trace before the amount.
constexpr std::size_t kTransferPayaStepTwoAmountStart = BKIBAN::kDigitCount + 6;

} // namespace

std::vector<std::string> BKTransferPayaStepTwoService::requestFields() const {
    // Five fields, or six with a token type. The account password is sent when it is non-empty;
    // otherwise the token password takes its place.
    std::vector<std::string> fields = {accountCode_, shebaCode_, amount_.digits(),
                                       BKOptionalField(paymentID_),
                                       accountPassword_.empty() ? tokenPassword_ : accountPassword_};
    if (tokenType_) {
        fields.push_back(*tokenType_);
    }
    return fields;
}

BKDecoded<BKIbanReceipt> BKTransferPayaStepTwoService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // A missing field 0 counts as empty text, so it fails the length check below.
    const std::string booked = fields.empty() ? std::string() : unpackMarkedDigitPairs(fields[0]);
    // Example: 24 IBAN digits, then "000123", then "1500000" make 37 digits. The trace becomes
    // "123" and the amount is "1500000" grouped by thousands. Exactly 30 digits passes, with an
    // empty amount.
    if (booked.size() < kTransferPayaStepTwoAmountStart) {
        return BKReplyError::badFormat();
    }
    BKIbanReceipt receipt;
    receipt.sheba = BKIBAN::fromText(booked.substr(0, BKIBAN::kDigitCount)).withCountryCode();
    // The trace comes padded to six digits; the receipts of the other transfers show theirs unpadded.
    receipt.trace = stripLeadingZeros(
        booked.substr(BKIBAN::kDigitCount, kTransferPayaStepTwoAmountStart - BKIBAN::kDigitCount));
    receipt.amount = groupThousands(booked.substr(kTransferPayaStepTwoAmountStart));
    receipt.text = platform::formatTemplate(BKLocalizedString("tn5.a.bal"),
                                            {receipt.sheba, receipt.amount, receipt.trace});
    return receipt;
}

void BKTransferPayaStepTwoService::report(BKTransferPayaStepTwoServiceDelegate& delegate,
                                          const BKDecoded<BKIbanReceipt>& decoded) {
    if (!decoded) {
        // Refusals and failures reach the delegate only as this text, never together with a
        // receipt.
        delegate.transferBetweenBankServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& receipt = *decoded;
    delegate
        .transferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
            *this, accountCode_, receipt.sheba, ownerName_, receipt.amount, std::nullopt, receipt.trace,
            receipt.text);
}
