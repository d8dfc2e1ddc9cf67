#pragma once

#include "core/BKReply.h"

#include <cstdint>
#include <string>
#include <vector>

class BKService;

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
