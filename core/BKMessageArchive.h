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
// as received. Which classes are archived, and under which `type` (1 balance, 2 bill payment,
// 3 transfer, 4 charge, 0 anything else), is decided here by command class name, in one place.
class BKMessageArchive {
public:
    // False for the classes whose replies are never archived: `BKGetAccountPasswordService`,
    // `BKUpdateAccountInfoService` and `BKGetInsuranceListService`.
    static bool isArchived(std::string_view className);

    static std::int64_t typeForClassName(std::string_view className);

    // The archiving of a command class that does not declare its own.
    static BKArchiving archivingForClassName(std::string_view className);

    // The row's `classname`: the class name, and for `BKTransferCardtoCardStepTwoService` the class
    // name, "+destName=" and the destination owner's name, which the inbox splits again.
    static std::string archivedClassName(std::string_view className, std::string_view destName);

    // Inserts the row for one fresh reply and saves the context. The archive is a convenience for
    // the inbox, so failures change nothing for the reply: without a context, or when the save
    // fails, the answer is false and the reply is handled as usual (a failed save stays pending in
    // the context and goes out with its next save). Never called for a replay or a firewall page.
    static bool archiveReply(platform::ManagedObjectContext* context, std::string_view className,
                             std::string_view destName, std::span<const std::uint8_t> body,
                             std::int64_t httpStatus, platform::Date when);
    // The same for a command's declared facts: its class name, type and whether the destination's
    // name follows the class name.
    static bool archiveReply(platform::ManagedObjectContext* context, const BKCommandFacts& facts,
                             std::string_view destName, std::span<const std::uint8_t> body,
                             std::int64_t httpStatus, platform::Date when);
};
