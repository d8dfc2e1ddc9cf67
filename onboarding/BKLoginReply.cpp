/*
 * Turns a login reply's status and text into an outcome, and into the key of the text shown to the
 * customer.
 */
#include "onboarding/BKLoginReply.h"

#include "core/BKReply.h"

#include <algorithm>

namespace {

constexpr std::string_view kLoginLocked = "password.locked";

bool isLoginRefusalKey(std::string_view text) {
    // The key must match an entry exactly.
    return std::ranges::find(kBKLoginRefusalKeys, text) != std::end(kBKLoginRefusalKeys);
}

// "http.503" / "http.504" for a server that said it is away, else the server's failure.
std::string serverFailureKey(std::int64_t status) {
    const std::string byStatus = BKTextForFailedStatus(status, {});
    return byStatus.empty() ? std::string(kBKLoginServerFailedKey) : byStatus;
}

} // namespace

BKLoginReply BKDecodeLoginReply(std::int64_t status, std::string_view text) {
    const std::string_view key = BKReplyKey(text);
    if (key == "OK") {
        return {BKLoginOutcome::Accepted, {}};
    }
    // The key is passed through BKTextForFailedStatus first, so a status that has its own text
    // takes the place of a lock.
    if (BKTextForFailedStatus(status, std::string(key)) == kLoginLocked) {
        return {BKLoginOutcome::Locked, {}};
    }
    // A refusal key counts only with status 200 or 400; with any other status the same key is a
    // server failure.
    if ((status == 200 || status == 400) && isLoginRefusalKey(key)) {
        return {BKLoginOutcome::Refused, std::string(key)};
    }
    return {BKLoginOutcome::ServerFailed, serverFailureKey(status)};
}

std::string BKLoginFailureKey(std::int64_t status, std::string_view text) {
    const std::string byStatus = serverFailureKey(status);
    // A status with its own text wins over whatever the body says.
    if (byStatus != kBKLoginServerFailedKey) {
        return byStatus;
    }
    const std::string_view key = BKReplyKey(text);
    // Only the bank's refusal keys or the lock key are passed through; any other text becomes the
    // generic server-failure key.
    return isLoginRefusalKey(key) || key == kLoginLocked ? std::string(key) : byStatus;
}
