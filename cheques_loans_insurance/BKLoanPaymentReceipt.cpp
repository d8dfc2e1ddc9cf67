#include "cheques_loans_insurance/BKLoanPaymentReceipt.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace {

constexpr std::size_t kFirstNumberDigits = 13;
constexpr std::size_t kSecondNumberDigits = 6;
constexpr std::size_t kLoanAmountAt = kFirstNumberDigits + kSecondNumberDigits;
constexpr std::size_t kFeeFlagField = 2;

} // namespace

BKDecoded<std::string> BKDecodeLoanPaymentReceipt(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& parts = reply.parts;
    const auto field = parts.dataField(0);
    if (!field) {
        return BKReplyError::badFormat();
    }
    const std::string digits = unpackMarkedDigitPairs(*field);
    if (digits.size() <= kLoanAmountAt) {
        return BKReplyError::badFormat();
    }
    const bool fee = parts.dataField(kFeeFlagField) == std::optional<std::string_view>("1");
    const std::string key =
        fee ? std::string("il2.loan.fee") : parts.command + parts.actionCode + parts.messageKey;
    return platform::formatTemplate(BKLocalizedString(key),
                                    {digits.substr(0, kFirstNumberDigits),
                                     groupThousands(digits.substr(kLoanAmountAt)),
                                     digits.substr(kFirstNumberDigits, kSecondNumberDigits)});
}
