/*
 * Words a version-check reply from its first message parameter and the bank name.
 */
#include "core/commands/BKCheckVersionService.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

BKDecoded<std::string> BKDecodeVersionReply(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto version = reply.parts.messageParam(0);
    // A data reply without a first parameter is a bad format.
    if (!version) {
        return BKReplyError::badFormat();
    }
    return platform::formatTemplate(BKLocalizedString(reply.parts.messageKey), {*version, BKOwnBankName()});
}
