#include "banking/BKSettlementText.h"

#include "core/BKInputRules.h"
#include "core/BKLocalization.h"
#include "core/BKRequestBuilder.h"

namespace {
constexpr std::string_view kNoSettlement = "-";
} // namespace

std::string BKSettlementToSend(std::string_view typed) {
    std::string cleaned = removeNonUnicodePrintable(typed);
    return cleaned.empty() ? std::string(kNoSettlement) : cleaned;
}

std::string BKSettlementCheckFailure(std::string_view typed) {
    const std::string settlement = BKSettlementToSend(typed);
    if (isDescFormatValid(settlement) &&
        BKRequestBuilder::isAcceptableValue(settlement, BKFieldJoining::Blank))
        return {};
    return BKLocalizedString("APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID");
}
