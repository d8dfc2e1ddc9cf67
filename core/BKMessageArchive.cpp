#include "core/BKMessageArchive.h"

#include "core/model/Message.h"
#include "platform/foundation/Log.h"
#include "platform/store/ManagedObjectContext.h"

bool BKMessageArchive::archiveReply(platform::ManagedObjectContext* context, const BKCommandFacts& facts,
                                    std::string_view destName, std::span<const std::uint8_t> body,
                                    std::int64_t httpStatus, platform::Date when) {
    if (context == nullptr) {
        return false;
    }
    auto row = context->insertNewObjectForEntityForName<Message>(Message::kEntityName);
    if (row == nullptr) {
        return false;
    }
    row->setStatuscode(static_cast<std::int16_t>(httpStatus));
    row->setMessage(std::vector<std::uint8_t>(body.begin(), body.end()));
    row->setActiondate(when);
    std::string name(facts.className);
    if (facts.archiving.withDestinationName) {
        name.append("+destName=").append(destName);
    }
    row->setClassname(name);
    platform::log("archived a reply of " + std::string(facts.className));
    const std::int64_t type = facts.archiving.type;
    if (type != 0) {
        row->setType(type);
    }
    platform::Error error;
    return context->save(&error);
}
