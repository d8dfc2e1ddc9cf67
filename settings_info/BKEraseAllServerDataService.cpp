/*
 * Turns an "rmd" reply into the confirmation text, and once confirmed clears the device's account
 * rows: decode reads the reply, and apply saves an empty account list.
 */
#include "settings_info/BKEraseAllServerDataService.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/commands/BKAccountList.h"
#include "platform/foundation/Format.h"

BKDecoded<std::string> BKEraseAllServerDataService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto field = reply.parts.dataField(0);
    // A missing field 0 gives no digits, so it gets the same bad-format error as a field that
    // cannot be unpacked.
    const std::string digits = field ? unpackMarkedDigitPairs(*field) : std::string();
    if (digits.empty()) {
        return BKReplyError::badFormat();
    }
    return platform::formatTemplate(BKLocalizedString("rmd.a"), {digits});
}

bool BKEraseAllServerDataService::apply(const std::string&) {
    // An empty list: every account row goes in one save, or none does.
    return BKStoreAccountRows({});
}
