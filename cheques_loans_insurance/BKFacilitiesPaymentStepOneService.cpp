/*
 * The request and reply handling for "ln1". requestFields lists the values in the order the server
 * expects. decode turns a reply into either an error or a filled inquiry. report then sends
 * exactly one of the delegate's two messages, a text for an error or the inquiry's fields on
 * success. Between the two, keep retains the token types of a token-mode reply.
 */
#include "cheques_loans_insurance/BKFacilitiesPaymentStepOneService.h"

#include "banking/BKInquiryConfirmation.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKRequestBuilder.h"
#include "platform/foundation/Format.h"

#include <algorithm>

namespace {

// These are field positions in the data reply. At least six fields are required, field 6 holds the
// mode and field 7 holds the token types.
constexpr std::size_t kInquiryFields = 6;
constexpr std::size_t kModeField = 6;
constexpr std::size_t kTokenTypesField = 7;
constexpr std::string_view kTokenMode = "1";

} // namespace

std::vector<std::string> BKFacilitiesPaymentStepOneService::requestFields() const {
    // An empty payment identifier is sent through BKOptionalField.
    return {accountCode_, sheba_, amount_.digits(), BKOptionalField(paymentID_)};
}

BKDecoded<BKOtherBankLoanInquiry> BKFacilitiesPaymentStepOneService::decode(const BKReply& reply) const {
    // A non-data reply carries its message through as the error's text.
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.size() < kInquiryFields) {
        return BKReplyError::badFormat();
    }
    BKOtherBankLoanInquiry inquiry;
    inquiry.accountNo = unpackMarkedDigitPairs(fields[1]);
    const std::string amountDigits = unpackMarkedDigitPairs(fields[3]);
    // With only six fields the mode stays "", which is not token mode.
    if (fields.size() > kModeField) {
        inquiry.tokenOrPin = fields[kModeField];
    }
    const bool tokenMode = inquiry.tokenOrPin == kTokenMode;
    // A mode of "1" with seven fields lacks field 7 and gives "ERR_BAD_FORMAT", and so does a
    // field 1 or 3 that unpacks to no digit.
    if (inquiry.accountNo.empty() || amountDigits.empty() ||
        (tokenMode && fields.size() <= kTokenTypesField)) {
        return BKReplyError::badFormat();
    }
    inquiry.accountCode = fields[0];
    // "IR" stands even before an empty field, as the confirmation has always shown it.
    inquiry.sheba = std::string(BKIBAN::kCountryCode) + unpackDigitPairs(fields[2]);
    // Unpacked digits are always ASCII digits.
    inquiry.amount = BKAmount::fromDigits(amountDigits).value_or(BKAmount());
    inquiry.destinationAccountOwner = fields[4];
    inquiry.paymentId = fields[5];
    if (tokenMode) {
        inquiry.tokenArray = BKSplitTokenTypes(fields[kTokenTypesField]);
    }
    // The template's placeholders take the grouped amount, the account, the owner and the IBAN, in
    // that order.
    inquiry.text = platform::formatTemplate(
        BKLocalizedString(reply.parts.messageKey),
        {inquiry.amount.grouped(), inquiry.accountNo, inquiry.destinationAccountOwner, inquiry.sheba});
    return inquiry;
}

void BKFacilitiesPaymentStepOneService::report(BKFacilitiesPaymentServiceDelegate& delegate,
                                               const BKDecoded<BKOtherBankLoanInquiry>& decoded) {
    // Errors of both kinds arrive at the delegate as a text message.
    if (!decoded) {
        delegate.facilitiesPaymentStepOneServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& inquiry = *decoded;
    delegate
        .facilitiesPaymentStepOneServiceSuccessWithAccountCodeAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPin(
            *this, inquiry.accountCode, inquiry.accountNo, inquiry.sheba, inquiry.paymentId, inquiry.amount,
            inquiry.destinationAccountOwner, inquiry.tokenOrPin);
}
