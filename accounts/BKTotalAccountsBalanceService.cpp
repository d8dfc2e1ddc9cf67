#include "accounts/BKTotalAccountsBalanceService.h"

#include "core/BKAccountNumber.h"
#include "core/BKCurrencyWording.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKSignedAmount.h"
#include "platform/foundation/Format.h"

#include <optional>

namespace {

// Field 0 decodes to the date as yyyymmdd and the time as hhmmss.
constexpr std::size_t kStampDigits = 14;
// Field 2 decodes to an account number whose digits 10 and 11 are its currency.
constexpr std::size_t kCurrencyEnd = 12;

// The total-balance sentence of a data reply, or nothing when the reply is too short for the layout.
std::optional<std::string> totalSentence(const std::vector<std::string>& fields, BKCurrencyWording& wording) {
    if (fields.size() < 3) {
        return std::nullopt;
    }
    const std::string stamp = unpackMarkedDigitPairs(fields[0]);
    const auto total = BKSplitLeadingSign(fields[1]);
    const std::string account = unpackMarkedDigitPairs(fields[2]);
    if (stamp.size() < kStampDigits || !total || account.size() < kCurrencyEnd) {
        return std::nullopt;
    }
    const std::string date = dateWithSlashes(stamp, 0);
    const std::string time = timeWithColons(stamp, 8);
    const std::string currency = BKAccountNumber::fromText(account).currency();
    std::vector<std::string> arguments;
    std::string key;
    if (currency == kRialCurrencyCode) {
        key = "ctb.b";
        arguments = BKSignAndAmountArguments(total->sign, total->number);
    } else {
        // The wording carries the sign already; the sign still travels as its own argument, in the
        // language's place, so that one template shape serves both sentences.
        key = "ctb.b.not.rial";
        arguments = BKSignAndAmountArguments(total->sign, wording.getAmountConsideringCurrencywithAndAnd(
                                                              currency, total->number, total->sign));
    }
    arguments.push_back(date);
    arguments.push_back(time);
    const std::vector<platform::FormatArgument> formatArguments(arguments.begin(), arguments.end());
    return platform::formatTemplate(BKLocalizedString(key), formatArguments);
}

} // namespace

BKDecoded<std::string> BKTotalAccountsBalanceService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    auto sentence = totalSentence(reply.parts.dataFields, amountWording());
    if (!sentence) {
        return BKReplyError::badFormat();
    }
    return std::move(*sentence);
}
