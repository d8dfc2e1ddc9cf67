/*
 * Decodes the two replies of a signed transfer and fills a website placeholder. The inquiry reply
 * is read by the shared account-inquiry decoder and then completed with the amount, the
 * confirmation mode and a message built from the server's key. The receipt's first field is
 * unpacked into fixed positions for the source, destination, date, trace and amount, and an
 * optional second field adds a balance. Each failure comes back as a BKReplyError value.
 */
#include "mobile_qr_transfers/BKSignedTransferCommand.h"

#include "banking/BKAccountInquiryReply.h"
#include "core/BKAccountNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"

namespace {

// The receipt's field 0 decodes to the source, the destination, the date yyyymmdd and the trace before
// the amount.
constexpr std::size_t kDateStart = 2 * BKAccountNumber::kLength;
// The trace starts right after the eight date characters and runs up to position 38. The amount is
// whatever follows, of any length.
constexpr std::size_t kTraceStart = kDateStart + 8;
constexpr std::size_t kReceiptAmountStart = 38;

} // namespace

BKDecoded<BKSignedTransferInquiry> BKDecodeSignedTransferInquiry(const BKReply& reply) {
    // Field 2 is the token or password mode.
    const auto decoded = BKDecodeAccountInquiryReply(reply, 3);
    // Refusals and format errors from the shared decoder are passed on unchanged.
    if (!decoded) {
        return decoded.error();
    }
    const auto amount = BKAmount::fromDigits(decoded->amountDigits);
    // Amount digits that BKAmount cannot read reject the whole inquiry as bad format.
    if (!amount) {
        return BKReplyError::badFormat();
    }
    const auto& fields = reply.parts.dataFields;
    BKSignedTransferInquiry inquiry;
    inquiry.accountCode = decoded->accountCode;
    inquiry.accountCodeNo = decoded->accountCodeNo;
    inquiry.accountNo = decoded->accountNo;
    inquiry.amount = *amount;
    inquiry.destinationAccountOwner = decoded->destinationAccountOwner;
    inquiry.tokenOrPin = fields[2];
    // The server's message key is localised and filled with the grouped amount and then the owner.
    inquiry.text = platform::formatTemplate(BKLocalizedString(reply.parts.messageKey),
                                            {inquiry.amount.grouped(), inquiry.destinationAccountOwner});
    return inquiry;
}

BKDecoded<BKSignedTransferReceipt> BKDecodeSignedTransferReceipt(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // With no fields, booked is empty and the length check below rejects the reply.
    const std::string booked = fields.empty() ? std::string() : unpackMarkedDigitPairs(fields[0]);
    // 38 characters is the least accepted length. Exactly 38 leaves an empty amount.
    if (booked.size() < kReceiptAmountStart) {
        return BKReplyError::badFormat();
    }
    BKSignedTransferReceipt receipt;
    receipt.source = booked.substr(0, BKAccountNumber::kLength);
    receipt.destination = booked.substr(BKAccountNumber::kLength, BKAccountNumber::kLength);
    receipt.date = dateWithSlashes(booked, kDateStart);
    receipt.trace = booked.substr(kTraceStart, kReceiptAmountStart - kTraceStart);
    receipt.amount = groupThousands(booked.substr(kReceiptAmountStart));
    receipt.smsContent = platform::formatTemplate(
        BKLocalizedString("tn2.a.bal"),
        {receipt.source, receipt.destination, receipt.date, receipt.amount, receipt.trace});
    // With one field the shown text is the SMS text itself, with no balance.
    if (fields.size() == 1) {
        receipt.text = receipt.smsContent;
        return receipt;
    }
    // The second field splits into its first character and the rest. The rest is unpacked and
    // grouped as the balance, and the first character goes last into the template. If the split
    // fails, the whole receipt is rejected.
    const auto balance = splitFirstCharacter(fields[1]);
    if (!balance) {
        return BKReplyError::badFormat();
    }
    receipt.text = platform::formatTemplate(
        BKLocalizedString("tn20b"),
        {receipt.source, receipt.destination, receipt.date, receipt.amount, receipt.trace,
         groupThousands(unpackMarkedDigitPairs(balance->second)), balance->first});
    return receipt;
}

std::string BKWithBankWebsite(const std::string& text) {
    // Replaces the "[0]" placeholder with BKOwnBankWebsite().
    return platform::replacingOccurrences(text, "[0]", BKOwnBankWebsite());
}
