/*
 * Reads the data replies of the QR transfer inquiries and executions into the structs of
 * BKQRCodeTransferReplies.h. The readers check the field count or the length of the unpacked
 * digits before slicing, and return a bad-format error when a reply is too short; the card inquiry
 * instead returns an unanswered result. A non-data reply becomes a message error. Amounts are
 * grouped in thousands, and each result's text is filled from a localized template.
 */
#include "mobile_qr_transfers/BKQRCodeTransferReplies.h"

#include "banking/BKAccountInquiryReply.h"
#include "core/BKAccountNumber.h"
#include "core/BKCardNumber.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

namespace {

// Source (13 digits), destination, date yyyymmdd, trace (4).
constexpr std::size_t kDateLength = 8;
constexpr std::size_t kTraceLength = 4;
// An IBAN receipt has no date, so its trace follows the IBAN digits directly.
constexpr std::size_t kIbanTraceLength = 6;
// The card inquiry needs exactly this many fields; the card receipt and IBAN inquiry need at least
// their counts.
constexpr std::size_t kCardInquiryFields = 4;
constexpr std::size_t kCardReceiptFields = 5;
constexpr std::size_t kIbanInquiryFields = 7;

} // namespace

BKDecoded<BKQRCodeAccountInquiry> BKDecodeQRCodeAccountInquiry(const BKReply& reply) {
    // Field 2 is the token or password mode.
    const auto decoded = BKDecodeAccountInquiryReply(reply, 3);
    // Errors from the shared account-inquiry reader pass through unchanged.
    if (!decoded) {
        return decoded.error();
    }
    const auto& fields = reply.parts.dataFields;
    BKQRCodeAccountInquiry inquiry;
    inquiry.accountCode = decoded->accountCode;
    inquiry.accountCodeNo = decoded->accountCodeNo;
    inquiry.accountNo = decoded->accountNo;
    // The amount arrives as bare digits and is grouped here; for example, 1500000 becomes
    // 1,500,000.
    inquiry.amount = groupThousands(decoded->amountDigits);
    inquiry.destinationAccountOwner = decoded->destinationAccountOwner;
    inquiry.tokenOrPin = fields[2];
    // The template comes from the reply's own message key.
    inquiry.text = platform::formatTemplate(BKLocalizedString(reply.parts.messageKey),
                                            {inquiry.amount, inquiry.destinationAccountOwner});
    return inquiry;
}

BKDecoded<BKQRCodeTransferReceipt> BKDecodeQRCodeAccountTransferReceipt(const BKReply& reply,
                                                                        std::size_t destinationLength,
                                                                        const char* smsKey,
                                                                        const char* balanceKey) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // With no fields, booked is empty and fails the length check, so an empty data reply counts as
    // a bad format.
    const std::string booked = fields.empty() ? std::string() : unpackMarkedDigitPairs(fields[0]);
    const std::size_t dateStart = BKAccountNumber::kLength + destinationLength;
    // For a card destination, dateStart is 13 + 16 = 29 and amountStart is 29 + 8 + 4 = 41; for an
    // account destination, they are 26 and 38.
    const std::size_t amountStart = dateStart + kDateLength + kTraceLength;
    // A field 1 that is present but empty is refused, so the sign split below always has a
    // character to take.
    if (booked.size() < amountStart || (fields.size() > 1 && fields[1].empty())) {
        return BKReplyError::badFormat();
    }
    BKQRCodeTransferReceipt receipt;
    receipt.source = booked.substr(0, BKAccountNumber::kLength);
    receipt.destination = booked.substr(BKAccountNumber::kLength, destinationLength);
    receipt.time = dateWithSlashes(booked, dateStart);
    receipt.trace = booked.substr(dateStart + kDateLength, kTraceLength);
    // The amount is every digit after the trace, so its length is not fixed.
    receipt.amount = groupThousands(std::string_view(booked).substr(amountStart));
    receipt.smsContent =
        platform::formatTemplate(BKLocalizedString(smsKey), {receipt.source, receipt.destination,
                                                             receipt.time, receipt.amount, receipt.trace});
    // Without a balance field, the shown text is the SMS text itself.
    if (fields.size() == 1) {
        receipt.text = receipt.smsContent;
        return receipt;
    }
    const auto signed_ = splitFirstCharacter(fields[1]);
    const std::string balance = groupThousands(unpackMarkedDigitPairs(signed_->second));
    // The balance template takes the SMS values, then the grouped balance, then the sign.
    receipt.text = platform::formatTemplate(BKLocalizedString(balanceKey),
                                            {receipt.source, receipt.destination, receipt.time,
                                             receipt.amount, receipt.trace, balance, signed_->first});
    return receipt;
}

BKDecoded<BKQRCodeTransferReceipt> BKDecodeQRCodeIbanTransferReceipt(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    const std::string booked = fields.empty() ? std::string() : unpackMarkedDigitPairs(fields[0]);
    // The reply needs the IBAN digits plus the six-digit trace, so 30 digits at least; whatever
    // follows is the amount.
    if (booked.size() < BKIBAN::kDigitCount + kIbanTraceLength) {
        return BKReplyError::badFormat();
    }
    BKQRCodeTransferReceipt receipt;
    receipt.destination = BKIBAN::fromText(booked.substr(0, BKIBAN::kDigitCount)).withCountryCode();
    receipt.trace = booked.substr(BKIBAN::kDigitCount, kIbanTraceLength);
    receipt.amount = groupThousands(std::string_view(booked).substr(BKIBAN::kDigitCount + kIbanTraceLength));
    // Source and time are never set here, so both stay empty.
    receipt.smsContent = platform::formatTemplate(BKLocalizedString("tn5.a.bal"),
                                                  {receipt.destination, receipt.amount, receipt.trace});
    receipt.text = receipt.smsContent;
    return receipt;
}

BKDecoded<BKQRCodeCardInquiry> BKDecodeQRCodeCardInquiry(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    BKQRCodeCardInquiry inquiry;
    // Any other field count is not an error: a result with answered false comes back as a success.
    if (fields.size() != kCardInquiryFields) {
        return inquiry;
    }
    inquiry.answered = true;
    inquiry.amount = unpackMarkedDigitPairs(fields[0]);
    inquiry.destinationAccountOwner = fields[1];
    inquiry.srcCard = unpackMarkedDigitPairs(fields[2]);
    inquiry.destCard = unpackMarkedDigitPairs(fields[3]);
    inquiry.text = platform::formatTemplate(
        BKLocalizedString("ct3.a"), {groupThousands(inquiry.amount), inquiry.destinationAccountOwner});
    return inquiry;
}

BKDecoded<BKQRCodeCardReceipt> BKDecodeQRCodeCardReceipt(const BKReply& reply, const std::string& destCard,
                                                         const std::string& ownerName) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // A sixth or later field is read by nothing here.
    if (fields.size() < kCardReceiptFields) {
        return BKReplyError::badFormat();
    }
    BKQRCodeCardReceipt receipt;
    // These three fields are taken as sent, without unpacking.
    receipt.source = fields[0];
    receipt.destination = fields[1];
    receipt.time = fields[2];
    receipt.amount = groupThousands(unpackMarkedDigitPairs(fields[3]));
    receipt.trace = unpackMarkedDigitPairs(fields[4]);
    // The bank comes from the request's card, not from the reply's destination.
    const std::string bankName = BKCardNumber::fromText(destCard).issuerName();
    // The second template slot is left empty.
    receipt.text = platform::formatTemplate(BKLocalizedString("ct4.a"),
                                            {receipt.source, "", receipt.destination, bankName, ownerName,
                                             receipt.time, receipt.amount, receipt.trace});
    return receipt;
}

BKDecoded<BKQRCodeIbanInquiry> BKDecodeQRCodeIbanInquiry(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // Field 0 is never read, but it still counts toward the seven fields required.
    if (fields.size() < kIbanInquiryFields) {
        return BKReplyError::badFormat();
    }
    BKQRCodeIbanInquiry inquiry;
    // Field 2 is unpacked with unpackDigitPairs because it has no marker.
    inquiry.accountNo = unpackMarkedDigitPairs(fields[1]);
    // "IR" alone when the reply carries no digits, as the bank sent it.
    inquiry.sheba = std::string(BKIBAN::kCountryCode) + unpackDigitPairs(fields[2]);
    inquiry.amount = groupThousands(unpackMarkedDigitPairs(fields[3]));
    inquiry.destinationAccountOwner = fields[4];
    inquiry.paymentId = fields[5];
    inquiry.tokenOrPin = fields[6];
    inquiry.text = platform::formatTemplate(
        BKLocalizedString(reply.parts.messageKey),
        {inquiry.amount, inquiry.accountNo, inquiry.destinationAccountOwner, inquiry.sheba});
    return inquiry;
}
