/*
 * Turns a loan-payment confirmation reply into the customer's text and the payment's trace. Field
 * 0 is unpacked into digits and cut into the loan number, the trace and the amount, and field 2
 * chooses the template. The trace is returned beside the text.
 */
#include "cheques_loans_insurance/BKLoanPaymentReceipt.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t kLoanNumberDigits = 13;
constexpr std::size_t kLoanTraceDigits = 6;
// The amount starts at digit 19, after the 13 loan digits and the 6 trace digits.
constexpr std::size_t kLoanAmountAt = kLoanNumberDigits + kLoanTraceDigits;
constexpr std::size_t kFeeFlagField = 2;

} // namespace

BKDecoded<BKTracedText> BKDecodeLoanPaymentReceipt(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& parts = reply.parts;
    const auto field = parts.dataField(0);
    if (!field) {
        return BKReplyError::badFormat();
    }
    const std::string digits = unpackMarkedDigitPairs(*field);
    // At least 20 digits are needed so the amount has one digit: 19 digits would leave an empty
    // amount and are refused.
    if (digits.size() <= kLoanAmountAt) {
        return BKReplyError::badFormat();
    }
    // A missing field 2 gives nullopt, which is unequal to "1", so the payment counts as a non-fee
    // one.
    const bool fee = parts.dataField(kFeeFlagField) == std::optional<std::string_view>("1");
    const std::string key =
        fee ? std::string("il2.loan.fee") : parts.command + parts.actionCode + parts.messageKey;
    std::string trace = digits.substr(kLoanNumberDigits, kLoanTraceDigits);
    std::string text = platform::formatTemplate(
        BKLocalizedString(key),
        {digits.substr(0, kLoanNumberDigits), groupThousands(digits.substr(kLoanAmountAt)), trace});
    return BKTracedText{std::move(text), std::move(trace)};
}
