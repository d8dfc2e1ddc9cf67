/*
 * Turns the bank's reply to "ipo" into a premium payment record and passes it to the delegate.
 * decode checks that the reply carries data, reads the packed number and the insurance's name and
 * identifier, slices the unpacked digits at fixed offsets and fills the "ipo.a" template with the
 * result. report then sends either the error's text or the payment's fields to exactly one
 * delegate message. decode builds its record without touching the command's stored request values.
 */
#include "cheques_loans_insurance/BKInsurancePayoutService.h"
#include "core/BKAccountNumber.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

#include <cstddef>

namespace {

// With L standing for kLength: the day starts at L, the trace at L + 8 after the eight yyyymmdd
// digits, and the amount at L + 12, running to the end of the digits.
constexpr std::size_t kDayAt = BKAccountNumber::kLength;
constexpr std::size_t kTraceAt = kDayAt + 8;
constexpr std::size_t kTraceDigits = 4;
constexpr std::size_t kAmountAt = kTraceAt + kTraceDigits;
// Data field 0 is the packed number, so the name and identifier follow it as fields 1 and 2.
constexpr std::size_t kNameField = 1;
constexpr std::size_t kIdField = 2;

} // namespace

BKDecoded<BKInsurancePayment> BKInsurancePayoutService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        // A reply that is not data carries its own text, and that text becomes the error as it
        // stands.
        return BKReplyError::message(reply.message);
    }
    const auto& parts = reply.parts;
    const auto packed = parts.dataField(0);
    const auto name = parts.dataField(kNameField);
    const auto id = parts.dataField(kIdField);
    // If any one of the three fields is missing, the reply is a format error.
    if (!packed || !name || !id) {
        return BKReplyError::badFormat();
    }
    const std::string digits = unpackMarkedDigitPairs(*packed);
    // This test only checks that the amount's start lies within the digits. Exactly kAmountAt
    // digits leave an empty amount.
    if (digits.size() < kAmountAt) {
        return BKReplyError::badFormat();
    }
    // The values follow the field order of BKInsurancePayment. The text starts empty and is filled
    // in below from the finished fields.
    BKInsurancePayment payment{digits.substr(0, BKAccountNumber::kLength),
                               std::string(*name),
                               std::string(*id),
                               digits.substr(kAmountAt),
                               dateWithSlashes(digits, kDayAt),
                               digits.substr(kTraceAt, kTraceDigits),
                               {}};
    // Only the text groups the amount by thousands. The amount field itself keeps the bare digits,
    // so the delegate and the text show it in different forms.
    payment.text = platform::formatTemplate(BKLocalizedString("ipo.a"),
                                            {payment.source, payment.insuranceName, payment.insuranceId,
                                             payment.time, groupThousands(payment.amount), payment.trace});
    return payment;
}

void BKInsurancePayoutService::report(BKInsurancePayoutServiceDelegate& delegate,
                                      const BKDecoded<BKInsurancePayment>& decoded) {
    if (!decoded) {
        // A failed decode also goes out through the "WithString" message, carrying the error's
        // text.
        delegate.insurancePayoutServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    const BKInsurancePayment& p = *decoded;
    delegate
        .insurancePayoutServiceSuccessNShareFromSourceToInsuranceWithInsuranceIdAndAmountInTimeWithTraceNoAndSMSContent(
            *this, p.source, p.insuranceName, p.insuranceId, p.amount, p.time, p.trace, p.text);
}
