#include "cards/BKCardBalanceService.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKSignedAmount.h"
#include "platform/foundation/Format.h"

#include <optional>
#include <utility>

namespace {

// Field 0 decodes to the card's four digits, the date (yyyymmdd), the time (hhmmss) and, but with
// three unsigned amounts, a six-digit bank key.
constexpr std::size_t kStampedCardDigits = 18;
constexpr std::size_t kStampedCardAndBankDigits = 24;
constexpr std::size_t kUnsignedAmountsFields = 4;
constexpr std::size_t kMostFieldsWorded = 4;

// The time and then the date of a decoded field 0.
std::string stampOf(const std::string& d) {
    return platform::formatTemplate("%@ %@", {timeWithColons(d, 12), dateWithSlashes(d, 4)});
}

// The "bac" text: three amounts without sign, each field a marked packed number taken whole.
std::string unsignedAmountsText(const std::vector<std::string>& fields, const std::string& stamped) {
    std::vector<platform::FormatArgument> arguments = {stampOf(stamped), stamped.substr(0, 4)};
    for (std::size_t i = 1; i < kUnsignedAmountsFields; ++i) {
        arguments.emplace_back(groupThousands(unpackMarkedDigitPairs(fields[i])));
    }
    return platform::formatTemplate(BKLocalizedString("bac"), arguments);
}

// A signed amount field: its first character, shown as it is, then a marked packed number.
std::optional<std::pair<std::string, std::string>> signAndNumberOf(const std::string& field) {
    auto split = splitFirstCharacter(field);
    if (!split || split->second.empty()) {
        return std::nullopt;
    }
    return split;
}

// The "blc" (one amount and the bank) or "bl2" (two amounts) text of fields already checked.
std::string signedAmountsText(const std::vector<std::string>& fields, const std::string& stamped) {
    const bool one = fields.size() == 2;
    // Only the one-amount text sets the card digits apart from the amount by a blank.
    std::vector<platform::FormatArgument> arguments = {stampOf(stamped), one ? stamped.substr(0, 4) + " "
                                                                             : stamped.substr(0, 4)};
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const auto [sign, number] = *signAndNumberOf(fields[i]);
        for (const auto& argument :
             BKSignAndAmountArguments(sign, groupThousands(unpackMarkedDigitPairs(number)))) {
            arguments.emplace_back(argument);
        }
    }
    if (one) {
        arguments.emplace_back(BKLocalizedString(stamped.substr(18, 6)));
    }
    return platform::formatTemplate(BKLocalizedString(one ? "blc" : "bl2"), arguments);
}

} // namespace

BKDecoded<std::string> BKCardBalanceService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.size() < 2) {
        return BKReplyError::badFormat();
    }
    const std::string stamped = unpackMarkedDigitPairs(fields[0]);
    const bool unsignedAmounts = fields.size() == kUnsignedAmountsFields;
    if (stamped.size() < (unsignedAmounts ? kStampedCardDigits : kStampedCardAndBankDigits)) {
        return BKReplyError::badFormat();
    }
    if (unsignedAmounts) {
        return unsignedAmountsText(fields, stamped);
    }
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (!signAndNumberOf(fields[i])) {
            return BKReplyError::badFormat();
        }
    }
    if (fields.size() > kMostFieldsWorded) {
        // A reply of more fields than the known layouts is worded by no text.
        return std::string();
    }
    return signedAmountsText(fields, stamped);
}
