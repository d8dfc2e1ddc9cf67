#pragma once

#include "core/BKCommand.h"
#include "core/BKLocalization.h"
#include "settings_info/BKUpdateServiceInfoServiceDelegate.h"

#include <string>
#include <vector>

// "sif": brings back a service-information text. It has no fields; a data reply is worded as the
// localised message key (its data fields are not used, and nothing on the device changes). No screen
// sends it: it runs when the inbox replays a stored reply, which reads parsedMessage() without a
// delegate.
class BKUpdateServiceInfoService final
    : public BKCommand<BKUpdateServiceInfoService, BKUpdateServiceInfoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKUpdateServiceInfoService", "sif");
    static constexpr auto kDelegateMessage =
        &BKUpdateServiceInfoServiceDelegate::updateServiceInfoServiceSeccessWithString;

    std::vector<std::string> requestFields() const { return {}; }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        if (!reply.isDataReply()) {
            return BKReplyError::message(reply.message);
        }
        return BKLocalizedString(reply.parts.messageKey);
    }

private:
    friend BKCommand;
    BKUpdateServiceInfoService() = default;
};
