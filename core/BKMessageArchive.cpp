#include "core/BKMessageArchive.h"

#include "core/model/Message.h"
#include "platform/foundation/Log.h"
#include "platform/store/ManagedObjectContext.h"

bool BKMessageArchive::archiveReply(platform::ManagedObjectContext* context, const BKCommandFacts& facts,
                                    std::string_view destName, std::span<const std::uint8_t> body,
                                    std::int64_t httpStatus, platform::Date when,
                                    std::function<void(bool stored)> whenStored) {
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
    const std::int64_t type = facts.archiving.type;
    if (type != 0) {
        row->setType(type);
    }
    // Only a loss is worth the journal: naming every archived reply there would record the
    // customer's banking outside the app's own store. A write that failed and will be tried again is
    // not told here; the writer tells only what finally became of the row.
    const auto written = [whenStored = std::move(whenStored)](const platform::Error* failure) {
        if (failure != nullptr) {
            platform::log("could not archive a reply, dropped it: " + failure->description);
        }
        if (whenStored) {
            whenStored(failure == nullptr);
        }
    };
    platform::Error error;
    if (!context->saveInsertInBackground(row, written, &error)) {
        platform::log("could not archive a reply: " + error.description);
        return false;
    }
    return true;
}
