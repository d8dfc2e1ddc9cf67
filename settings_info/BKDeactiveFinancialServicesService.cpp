/*
 * Turns the "dfs" reply into the text to show: a reply that is not a data reply gives its own
 * message, and a data reply gives its localized reply key.
 */
#include "settings_info/BKDeactiveFinancialServicesService.h"

#include "core/BKLocalization.h"

BKDecoded<std::string> BKDeactiveFinancialServicesService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& parts = reply.parts;
    return BKLocalizedString(parts.command + parts.actionCode + parts.messageKey);
}
