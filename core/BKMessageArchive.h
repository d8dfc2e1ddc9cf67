#pragma once

#include "core/BKCommandFacts.h"
#include "platform/foundation/Date.h"

#include <cstdint>
#include <functional>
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
    // Makes the row for one fresh reply and hands it to the store's background writer, so that the
    // reply goes on to its screen without waiting for the disk: every later read of the store waits
    // for the row (see ManagedObjectContext::saveInsertInBackground). The row's `classname` is the
    // class name, followed by "+destName=" and the destination owner's name when the facts ask for it
    // (the inbox splits it again). The archive is a convenience for the inbox, so failures change
    // nothing for the reply: without a context, or without a store to write to, the answer is false
    // and the reply is handled as usual (the row then stays pending in the context and goes out with
    // its next save); a row whose write fails is kept by the writer and written again, and only a
    // row it gives up on is dropped, once the customer has been told (BKStoreWriteFailureAlert), with
    // its failure logged. True once the row is handed over;
    // `whenStored` then hears once, on the writer's thread, whether it was written or dropped.
    // Never called for a replay or a firewall page.
    static bool archiveReply(platform::ManagedObjectContext* context, const BKCommandFacts& facts,
                             std::string_view destName, std::span<const std::uint8_t> body,
                             std::int64_t httpStatus, platform::Date when,
                             std::function<void(bool stored)> whenStored = {});
};
