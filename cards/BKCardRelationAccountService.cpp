/*
 * Turns a "cal" reply into the text to show. A non-data reply yields its server message, and a
 * data reply without fields is a bad format. Otherwise the card from field 0 is masked and each
 * further field is listed as an account.
 */
#include "cards/BKCardRelationAccountService.h"

#include "core/BKLocalization.h"
#include "core/BKMaskedNumber.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

BKDecoded<std::string> BKCardRelationAccountService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.empty()) {
        return BKReplyError::badFormat();
    }
    const std::string card = unpackMarkedDigitPairs(fields[0]);
    const std::string masked = maskNumberForDisplay(card, BKNumberMask::CardDigitsSent);
    std::string accounts;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        // Every account line, the last one too, ends with a line break.
        accounts += unpackMarkedDigitPairs(fields[i]) + "\n";
    }
    return platform::formatTemplate(BKLocalizedString("cal"), {masked, accounts});
}
