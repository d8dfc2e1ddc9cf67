#include "accounts/BKAccountBalanceService.h"

#include "core/BKAccountNumber.h"
#include "core/BKCurrencyWording.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKSignedAmount.h"
#include "platform/foundation/Format.h"

#include <optional>

namespace {

// Field 0 decodes to the 13-digit account number, the date as yyyymmdd and the time as hhmmss.
constexpr std::size_t kStampedDateAt = BKAccountNumber::kLength;
constexpr std::size_t kStampedTimeAt = kStampedDateAt + 8;
constexpr std::size_t kStampedAccountDigits = kStampedTimeAt + 6;

// The time and then the date of a decoded field 0 of at least kStampedAccountDigits digits.
std::string stampOf(const std::string& d) {
    return platform::formatTemplate("%@ %@",
                                    {timeWithColons(d, kStampedTimeAt), dateWithSlashes(d, kStampedDateAt)});
}

// The balance sentence of a data reply with two or three fields, or nothing when a field is too short
// for the layout.
std::optional<std::string> balanceSentence(const std::vector<std::string>& fields,
                                           BKCurrencyWording& wording) {
    const std::string stamped = unpackMarkedDigitPairs(fields[0]);
    std::vector<BKSignedAmount> amounts;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const auto amount = BKReadSignedMarkedNumber(fields[i]);
        if (!amount) {
            return std::nullopt;
        }
        amounts.push_back(*amount);
    }
    if (stamped.size() < kStampedAccountDigits) {
        return std::nullopt;
    }
    const bool two = amounts.size() == 2;
    const std::string account = stamped.substr(0, BKAccountNumber::kLength);
    const std::string currency = BKAccountNumber::fromText(account).currency();
    // The single-amount sentences put a blank before the account number; the two-amount ones do not.
    std::vector<platform::FormatArgument> arguments = {stampOf(stamped), two ? account : " " + account};
    if (currency == kRialCurrencyCode) {
        for (const auto& amount : amounts) {
            for (const auto& argument :
                 BKSignAndAmountArguments(amount.sign, groupThousands(amount.number))) {
                arguments.emplace_back(argument);
            }
        }
        return platform::formatTemplate(BKLocalizedString(two ? "ba2.rial" : "bal.rial"), arguments);
    }
    for (const auto& amount : amounts) {
        arguments.emplace_back(
            wording.getAmountConsideringCurrencywithAndAnd(currency, amount.number, amount.sign));
    }
    return platform::formatTemplate(BKLocalizedString(two ? "ba2.not.rial" : "bal.not.rial"), arguments);
}

} // namespace

BKDecoded<std::string> BKAccountBalanceService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // More fields than the two layouts know add no sentence.
    if (fields.size() > 3) {
        return std::string();
    }
    auto sentence = fields.size() < 2 ? std::nullopt : balanceSentence(fields, amountWording());
    if (!sentence) {
        return BKReplyError::badFormat();
    }
    return std::move(*sentence);
}
