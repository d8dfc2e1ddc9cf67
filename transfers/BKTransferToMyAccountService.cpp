/*
 * Builds the "tn0" request fields and turns its reply into a receipt text with the trace number
 * kept beside it. requestFields lists the values in the order the server reads them. decode
 * unpacks field 0 once and cuts it at fixed offsets. It words the amount in the source's currency,
 * then picks the template by whether a balance field follows.
 */
#include "transfers/BKTransferToMyAccountService.h"

#include "core/BKAccountNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKRequestBuilder.h"
#include "platform/foundation/Format.h"

#include <utility>

namespace {

// Field 0 decodes to the source (13 digits), the destination (13), the date yyyymmdd and the trace (4)
// before the amount.
constexpr std::size_t kTransferToMyAccountDateStart = 2 * BKAccountNumber::kLength;
// With 13-digit account numbers the date starts at 26, the trace at 26 + 8 = 34 and the amount at
// 34 + 4 = 38.
constexpr std::size_t kTransferToMyAccountTraceStart = kTransferToMyAccountDateStart + 8;
constexpr std::size_t kTransferToMyAccountAmountStart = kTransferToMyAccountTraceStart + 4;

// The sign of a balance field: its first character when that is one.
std::string balanceSign(const std::string& first) {
    // Any other first character gives no sign, but decode still drops it from the balance field.
    return first == "+" || first == "-" ? first : std::string();
}

} // namespace

std::vector<std::string> BKTransferToMyAccountService::requestFields() const {
    return {accountPassword_, accountNumber_, destinationAccountNumber_, amount_.digits(),
            BKOptionalField(settlementID_)};
}

BKDecoded<BKTracedText> BKTransferToMyAccountService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    const std::string booked = fields.empty() ? std::string() : unpackMarkedDigitPairs(fields[0]);
    // With `<=`, a booked text of exactly 38 characters is refused: the amount needs at least one
    // digit past offset 38. No fields at all gives an empty text, which is refused here too.
    if (booked.size() <= kTransferToMyAccountAmountStart) {
        return BKReplyError::badFormat();
    }
    const std::string source = booked.substr(0, BKAccountNumber::kLength);
    const std::string destination = booked.substr(BKAccountNumber::kLength, BKAccountNumber::kLength);
    const std::string date = dateWithSlashes(booked, kTransferToMyAccountDateStart);
    std::string trace = booked.substr(kTransferToMyAccountTraceStart,
                                      kTransferToMyAccountAmountStart - kTransferToMyAccountTraceStart);
    // The currency comes from the source's number, so both the amount and the balance are worded
    // in it.
    const std::string currency = BKAccountNumber::fromText(source).currency();
    auto& wording = amountWording();
    const std::string amount = wording.getAmountConsideringCurrencyEnteghalVajhwithAndAnd(
        currency, booked.substr(kTransferToMyAccountAmountStart), "");
    // Only field 0 is present, so there is no balance. "tn2.a.bal" takes five values, in the order
    // source, destination, date, amount, trace.
    if (fields.size() == 1) {
        std::string text = platform::formatTemplate(BKLocalizedString("tn2.a.bal"),
                                                    {source, destination, date, amount, trace});
        return BKTracedText{std::move(text), std::move(trace)};
    }
    const auto balanceField = splitFirstCharacter(fields[1]);
    const std::string balance = balanceField ? unpackMarkedDigitPairs(balanceField->second) : std::string();
    // Either splitFirstCharacter found nothing or no digits came after the first character; both
    // are bad format.
    if (balance.empty()) {
        return BKReplyError::badFormat();
    }
    const std::string balanceText =
        wording.getAmountConsideringCurrencywithAndAnd(currency, balance, balanceSign(balanceField->first));
    std::string text = platform::formatTemplate(BKLocalizedString("tn20b"),
                                                {source, destination, date, amount, trace, balanceText, ""});
    return BKTracedText{std::move(text), std::move(trace)};
}
