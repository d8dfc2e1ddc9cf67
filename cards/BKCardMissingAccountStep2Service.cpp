/*
 * Reads a "bc2" reply: a data reply becomes an empty text.
 */
#include "cards/BKCardMissingAccountStep2Service.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

BKDecoded<std::string> BKCardMissingAccountStep2Service::decode(const BKReply& reply) const {
    if (reply.isDataReply()) {
        return std::string();
    }
    const auto& params = reply.parts.messageParams;
    // Without exactly one parameter, the server text is passed on unchanged.
    if (params.size() != 1) {
        return BKReplyError::message(reply.message);
    }
    return BKReplyError::message(
        platform::replacingOccurrences(reply.message, "[0]", BKLocalizedString(params[0])));
}
