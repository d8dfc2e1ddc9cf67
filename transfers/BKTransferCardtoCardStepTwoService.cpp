/*
 * Runs the "ct4" step: builds the request from the stored cards, amount, secrets and date, then
 * decodes the receipt and reports it. `responseData` runs before the base class's own handling, so
 * `cardOwnerName_` is settled by the time `decode` writes it into the receipt.
 */
#include "transfers/BKTransferCardtoCardStepTwoService.h"

#include "core/BKCardNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKRequestBuilder.h"
#include "platform/foundation/Format.h"

namespace {

constexpr std::size_t kReceiptFields = 6;
// The first digits of a card, which name its bank.
constexpr std::string_view kCardNoOwner = "-";

} // namespace

void BKTransferCardtoCardStepTwoService::responseData(const std::vector<std::uint8_t>& data) {
    // A replay takes the owner's name back from the archive. A fresh reply puts the name into the
    // destination name that is archived with it.
    if (isManualParseMessage()) {
        cardOwnerName_ = destName();
    } else {
        setDestName(cardOwnerName_);
    }
    BKCommand::responseData(data);
}

std::vector<std::string> BKTransferCardtoCardStepTwoService::requestFields() const {
    // Seven fields in a fixed order. The settlement text goes through `BKOptionalField`, so an
    // empty one is not sent as an empty field.
    return {srcCard_, destCard_, amount_.digits(), pin2_, cvv2_, date_, BKOptionalField(settlementID_)};
}

BKDecoded<BKCardToCardReceipt> BKTransferCardtoCardStepTwoService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.size() < kReceiptFields) {
        return BKReplyError::badFormat();
    }
    BKCardToCardReceipt receipt;
    receipt.time = fields[2];
    receipt.amount = groupThousands(unpackMarkedDigitPairs(fields[3]));
    receipt.trace = unpackMarkedDigitPairs(fields[4]);
    // An empty owner name shows as "-" in both the receipt and the text.
    receipt.ownerName = cardOwnerName_.empty() ? std::string(kCardNoOwner) : cardOwnerName_;
    const std::string bankName = BKCardNumber::fromText(destCard_).issuerName();
    // Fields 0 and 1 fill the template around a blank second slot, and field 5 is not read.
    receipt.text = platform::formatTemplate(
        BKLocalizedString("ct4.a"),
        {fields[0], "", fields[1], bankName, receipt.ownerName, receipt.time, receipt.amount, receipt.trace});
    return receipt;
}

void BKTransferCardtoCardStepTwoService::report(BKTransferCardtoCardStepTwoServiceDelegate& delegate,
                                                const BKDecoded<BKCardToCardReceipt>& decoded) {
    if (!decoded) {
        delegate.transferCardToCardStepTwoServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& receipt = *decoded;
    delegate
        .transferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
            *this, srcCard_, destCard_, receipt.ownerName, receipt.amount, receipt.time, receipt.trace,
            receipt.text);
}
