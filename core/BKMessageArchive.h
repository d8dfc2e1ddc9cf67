#pragma once

#include "core/BKCommandFacts.h"
#include "platform/foundation/Date.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class ManagedObjectContext;
} // namespace platform

// The inbox's archive of fresh server replies: one `Message` row per reply, with the body exactly
// as received, under the class name and `type` the command's facts declare.
class BKMessageArchive {
public:
    // Inserts the row for one fresh reply and saves the context. The row's `classname` is the class
    // name, followed by "+destName=" and the destination owner's name when the facts ask for it (the
    // inbox splits it again). The archive is a convenience for the inbox, so failures change nothing
    // for the reply: without a context, or when the save fails, the answer is false and the reply is
    // handled as usual (a failed save stays pending in the context and goes out with its next save).
    // Never called for a replay or a firewall page.
    static bool archiveReply(platform::ManagedObjectContext* context, const BKCommandFacts& facts,
                             std::string_view destName, std::span<const std::uint8_t> body,
                             std::int64_t httpStatus, platform::Date when);
};
