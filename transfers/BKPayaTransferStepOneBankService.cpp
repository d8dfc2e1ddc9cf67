/*
 * Builds the "tn6" request fields and turns a reply into a BKIbanInquiry. decode rejects text
 * replies and malformed data with a BKReplyError, fills the inquiry from the packed fields and
 * words it with the reply's message template. report then passes either the error text or the
 * decoded values to the delegate.
 */
#include "transfers/BKPayaTransferStepOneBankService.h"

#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKRequestBuilder.h"
#include "platform/foundation/Format.h"

namespace {

// Fields 0 to 5 must all be present; fields 6 to 8 are optional.
constexpr std::size_t kInquiryFields = 6;
constexpr std::string_view kNoOwner = "-";
constexpr std::string_view kNoDuplicate = "0";
constexpr std::string_view kTokenMode = "1";

// A duplicate marker other than "0" is a flag, a marker and at least one pair.
bool isDuplicateMarker(const std::string& field) {
    // Example: "0" passes at once; any other value passes only if what follows its first character
    // unpacks to at least one marked digit pair.
    if (field == kNoDuplicate) {
        return true;
    }
    const auto flagged = splitFirstCharacter(field);
    return flagged && !unpackMarkedDigitPairs(flagged->second).empty();
}

} // namespace

std::vector<std::string> BKPayaTransferStepOneBankService::requestFields() const {
    // Sent in this order: account code, IBAN digits, amount digits, then the payment identifier in
    // its optional form.
    return {accountCode_, shebaCode_, amount_.digits(), BKOptionalField(paymentID_)};
}

BKDecoded<BKIbanInquiry> BKPayaTransferStepOneBankService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // A reply with five data fields fails here with "ERR_BAD_FORMAT" before any field is read.
    if (fields.size() < kInquiryFields) {
        return BKReplyError::badFormat();
    }
    BKIbanInquiry inquiry;
    inquiry.accountNo = unpackMarkedDigitPairs(fields[1]);
    const auto amount = BKAmount::fromDigits(unpackMarkedDigitPairs(fields[3]));
    // A source or amount that unpacks to nothing, or a field 7 that is not a duplicate marker,
    // rejects the whole reply.
    if (inquiry.accountNo.empty() || !amount || amount->empty() ||
        (fields.size() > 7 && !isDuplicateMarker(fields[7]))) {
        return BKReplyError::badFormat();
    }
    // "IR" alone when the reply carries no digits: the confirmation shows what the bank sent.
    inquiry.sheba = std::string(BKIBAN::kCountryCode) + unpackDigitPairs(fields[2]);
    inquiry.amount = *amount;
    // An empty owner becomes "-", which then also appears in the worded text.
    inquiry.destinationAccountOwner = fields[4].empty() ? std::string(kNoOwner) : fields[4];
    inquiry.paymentId = fields[5];
    if (fields.size() > 6) {
        inquiry.tokenOrPin = fields[6];
    }
    if (fields.size() > 7) {
        inquiry.duplicate = BKReadDuplicateMarker(fields[7]);
        // Token types are read only in mode "1"; any other mode leaves tokenArray unset even when
        // a field 8 is present.
        if (inquiry.tokenOrPin == kTokenMode && fields.size() > 8) {
            inquiry.tokenArray = BKSplitTokenTypes(fields[8]);
        }
    }
    inquiry.text = platform::formatTemplate(
        BKLocalizedString(reply.parts.messageKey),
        {inquiry.amount.grouped(), inquiry.accountNo, inquiry.destinationAccountOwner, inquiry.sheba});
    return inquiry;
}

void BKPayaTransferStepOneBankService::report(BKPayaTransferStepOneBankServiceDelegate& delegate,
                                              const BKDecoded<BKIbanInquiry>& decoded) {
    if (!decoded) {
        delegate.payaTransferStepOneBankServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& inquiry = *decoded;
    delegate
        .payaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
            *this, inquiry.accountNo, inquiry.sheba, inquiry.paymentId, inquiry.amount,
            inquiry.destinationAccountOwner, inquiry.tokenOrPin, inquiry.duplicate.allowDuplicate,
            inquiry.duplicate.trace);
}
