#pragma once

#include "platform/foundation/Error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BKService;

// The error domain in which the commands that decode their replies themselves report failures through
// serviceFailedWithError, and its two codes: a status-200 reply that the command does not accept (the
// description is the reply text as it came), and any other HTTP status (the description is localised).
inline constexpr std::string_view kBKServiceResponseErrorDomain = "BKServiceResponseErrorDomain";
inline constexpr long kBKResponseNotAccepted = 11;
inline constexpr long kBKResponseFailedStatus = 400;

// A reply that its command decodes itself: the base's parsing does not run for it (no tap sound, no
// archive row, no split into command, action code and fields).
struct BKOwnReply {
    // The status preset by a replay, else the status of the connection's response; 0 when there is none.
    std::int64_t status = 0;
    // The body as text. Bytes that are not well-formed UTF-8 read as U+FFFD, so the text is always
    // well formed and never passes for a user code or for "OK".
    std::string text;
};

BKOwnReply BKReadOwnReply(const BKService& service, const std::vector<std::uint8_t>& body);

// The text that stands for a reply with a status other than 200: "http.503" and "http.504" for those two
// statuses, the reply text itself for every other status.
std::string BKTextForFailedStatus(std::int64_t status, std::string text);

platform::Error BKServiceResponseError(long code, std::string description);
