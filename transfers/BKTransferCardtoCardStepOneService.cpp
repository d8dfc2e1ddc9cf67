/*
 * Turns a "ct3" reply into a card-to-card inquiry and hands it to the delegate. `decode` checks
 * the reply kind and field count, reads the amount and both cards from marked packed numbers, and
 * builds the shown text. `report` then sends the delegate exactly one message: the error text or
 * the inquiry's parts.
 */
#include "transfers/BKTransferCardtoCardStepOneService.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

namespace {

constexpr std::size_t kCardInquiryFields = 4;

} // namespace

BKDecoded<BKCardToCardInquiry> BKTransferCardtoCardStepOneService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // Under four fields the amount is left empty. The single check below then turns both a short
    // reply and an unreadable amount into "ERR_BAD_FORMAT", and fields 1 to 3 are read only after
    // it passes.
    const auto amount = fields.size() < kCardInquiryFields
                            ? std::nullopt
                            : BKAmount::fromDigits(unpackMarkedDigitPairs(fields[0]));
    if (!amount) {
        return BKReplyError::badFormat();
    }
    BKCardToCardInquiry inquiry;
    inquiry.amount = *amount;
    inquiry.destinationAccountOwner = fields[1];
    inquiry.srcCard = unpackMarkedDigitPairs(fields[2]);
    inquiry.destCard = unpackMarkedDigitPairs(fields[3]);
    // Field 4 is optional; without it the duplicate marker keeps its default value.
    if (fields.size() > kCardInquiryFields) {
        inquiry.duplicate = BKReadDuplicateMarker(fields[4]);
    }
    inquiry.text = platform::formatTemplate(BKLocalizedString("ct3.a"),
                                            {inquiry.amount.grouped(), inquiry.destinationAccountOwner});
    return inquiry;
}

void BKTransferCardtoCardStepOneService::report(BKTransferCardtoCardStepOneServiceDelegate& delegate,
                                                const BKDecoded<BKCardToCardInquiry>& decoded) {
    if (!decoded) {
        delegate.transferCardToCardStepOneServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& inquiry = *decoded;
    delegate
        .transferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestinationAccountOwnerAndAllowDuplicateAndTrace(
            *this, inquiry.srcCard, inquiry.destCard, inquiry.amount, inquiry.destinationAccountOwner,
            inquiry.duplicate.allowDuplicate, inquiry.duplicate.trace);
}
