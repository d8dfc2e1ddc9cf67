/*
 * Turns typed settlement text into the text that is sent, then checks that same sent text, so the
 * check and the request see identical text.
 */
#include "banking/BKSettlementText.h"

#include "core/BKInputRules.h"
#include "core/BKLocalization.h"
#include "core/BKRequestBuilder.h"

std::string BKSettlementToSend(std::string_view typed) {
    // The invisible characters are removed before BKOptionalField forms what is sent.
    std::string cleaned = removeNonUnicodePrintable(typed);
    return BKOptionalField(cleaned);
}

std::string BKSettlementCheckFailure(std::string_view typed) {
    // The typed text is cleaned before it is checked.
    const std::string settlement = BKSettlementToSend(typed);
    if (isDescFormatValid(settlement) &&
        BKRequestBuilder::isAcceptableValue(settlement, BKFieldJoining::Blank))
        return {};
    return BKLocalizedString("APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID");
}
