/*
 * Finishes a list-carrying reply after the base parse: a data reply the base left without text
 * gets the command's success text and applies its account list, otherwise it becomes bad format;
 * the delegate is told in every case.
 */
#include "accounts/BKAccountListService.h"

#include "accounts/BKAccountList.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

void BKAccountListService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    if (parsedMessage().empty()) {
        const auto text = successText();
        // The text is taken first, and the short circuit means a missing text never reaches the
        // list, so no rows change.
        if (text && BKApplyAccountListReply(responseParts(), isManualParseMessage())) {
            setParsedMessage(*text);
        } else {
            setBadFormat();
        }
    }
    reportToDelegate();
}

std::optional<std::string>
BKAccountListService::messageKeyWordedWithParameters(SecondParameter second) const {
    const auto first = responseParts().messageParam(0);
    if (!first) {
        return std::nullopt;
    }
    const auto format = BKLocalizedString(responseMessageKey());
    // Example: with UsedWhenPresent and parameters "A" and "", only "A" fills the format.
    if (second == SecondParameter::UsedWhenPresent) {
        if (const auto other = responseParts().messageParam(1); other && !other->empty()) {
            return platform::formatTemplate(format, {*first, *other});
        }
    }
    return platform::formatTemplate(format, {*first});
}
