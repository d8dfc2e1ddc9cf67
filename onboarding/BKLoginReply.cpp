#include "onboarding/BKLoginReply.h"

#include "core/BKReply.h"

BKLoginReply BKDecodeLoginReply(std::int64_t status, std::string_view text) {
    if (text == "OK") {
        return {BKLoginOutcome::Accepted, {}};
    }
    std::string shown = BKTextForFailedStatus(status, std::string(text));
    if (shown == "password.locked") {
        return {BKLoginOutcome::Locked, {}};
    }
    const bool fromTheBank =
        (status == 200 || status == 400) && !text.empty() && !text.starts_with(kBKFirewallMark);
    return {fromTheBank ? BKLoginOutcome::Refused : BKLoginOutcome::ServerFailed, std::move(shown)};
}
