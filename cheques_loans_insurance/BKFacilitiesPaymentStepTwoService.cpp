/*
 * Builds the field list of the loan-payment command and turns its data reply into a receipt for
 * the delegate. `requestFields` puts the values in fixed positions. `decode` splits field 0 into
 * IBAN digits, trace and amount, then fills the localized confirmation. `report` passes either the
 * error's text alone or the parsed message with the receipt text as SMS content. The command's
 * state is only what the setters left, so set them before the request is built.
 */
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoService.h"

#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKRequestBuilder.h"
#include "platform/foundation/Format.h"

#include <algorithm>

namespace {

// Field 0 decodes to the IBAN's 24 digits and the 6-digit trace before the amount.
constexpr std::size_t kLoanPaymentTraceDigits = 6;
// The amount starts after the 24 IBAN digits and the 6 trace digits, so at index 30; anything
// shorter than 30 digits cannot hold the first two parts.
constexpr std::size_t kAmountStart = BKIBAN::kDigitCount + kLoanPaymentTraceDigits;

} // namespace

std::vector<std::string> BKFacilitiesPaymentStepTwoService::requestFields() const {
    // Positions are fixed: the account code, IBAN, amount digits, payment ID, then one password. A
    // non-empty account password wins; otherwise the token password is sent, even when it is empty
    // too.
    std::vector<std::string> fields = {accountCode_, sheba_, amount_.digits(), BKOptionalField(paymentID_),
                                       accountPassword_.empty() ? tokenPassword_ : accountPassword_};
    // Sent with a token type, the request has 6 fields; without one, it has 5.
    if (tokenType_) {
        fields.push_back(*tokenType_);
    }
    return fields;
}

BKDecoded<BKOtherBankLoanReceipt> BKFacilitiesPaymentStepTwoService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // With no data fields the string is empty, so it fails the length check below with the same
    // error as a short field.
    const std::string paid = fields.empty() ? std::string() : unpackMarkedDigitPairs(fields[0]);
    // Exactly 30 digits passes, and the amount substring is then empty.
    if (paid.size() < kAmountStart) {
        return BKReplyError::badFormat();
    }
    BKOtherBankLoanReceipt receipt;
    receipt.sheba = paid.substr(0, BKIBAN::kDigitCount);
    receipt.trace = paid.substr(BKIBAN::kDigitCount, kLoanPaymentTraceDigits);
    // Everything from index 30 to the end is the amount; for example, 33 digits leave 3 amount
    // digits.
    receipt.amount = groupThousands(paid.substr(kAmountStart));
    receipt.text = platform::formatTemplate(BKLocalizedString("lon.a.bal"),
                                            {receipt.sheba, receipt.amount, receipt.trace});
    return receipt;
}

void BKFacilitiesPaymentStepTwoService::report(BKFacilitiesPaymentStepTwoServiceDelegate& delegate,
                                               const BKDecoded<BKOtherBankLoanReceipt>& decoded) {
    // A failed decode reaches the string-only message with the error's text. A receipt goes to the
    // SMS message, with `parsedMessage()` as the shown text and the receipt text as the SMS body.
    if (!decoded) {
        delegate.facilitiesPaymentStepTwoServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    delegate.facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent(*this, parsedMessage(),
                                                                                   decoded->text);
}
