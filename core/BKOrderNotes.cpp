#include "core/BKOrderNotes.h"

#include "core/BKSharedInstance.h"
#include "core/BKStoreChange.h"
#include "core/BKStoreContext.h"
#include "core/model/OrderNote.h"
#include "platform/foundation/Log.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <algorithm>
#include <string>

namespace {

std::vector<std::shared_ptr<OrderNote>> orderNotesWhere(std::optional<platform::Predicate> predicate) {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context)
        return {};
    platform::Error error;
    const auto rows = context->executeFetchRequest(
        platform::FetchRequest{OrderNote::kEntityName, std::move(predicate), {}, 0}, &error);
    std::vector<std::shared_ptr<OrderNote>> notes;
    for (const auto& row : rows) {
        if (auto note = std::dynamic_pointer_cast<OrderNote>(row))
            notes.push_back(std::move(note));
    }
    return notes;
}

} // namespace

BKOrderNotes& BKOrderNotes::shared() {
    return BKSharedInstance<BKOrderNotes>::get();
}

void BKOrderNotes::resetShared() {
    BKSharedInstance<BKOrderNotes>::reset();
}

std::shared_ptr<OrderNote> BKOrderNotes::noteOrderLeaving(std::string_view kind,
                                                          const BKOrderParties& parties, platform::Date now) {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context)
        return nullptr;
    std::shared_ptr<OrderNote> note;
    const bool saved = BKSaveChangeOnItsOwn(*context, [&] {
        note = context->insertNewObjectForEntityForName<OrderNote>(OrderNote::kEntityName);
        if (!note)
            return false;
        note->setKind(std::string(kind));
        note->setSource(parties.source);
        note->setDestination(parties.destination);
        note->setAmount(parties.amount);
        note->setSentat(now);
        note->setState(OrderNote::InFlight);
        return true;
    });
    if (!saved) {
        platform::log("the note of an order of " + std::string(kind) + " could not be saved");
        return nullptr;
    }
    return note;
}

void BKOrderNotes::forget(const std::shared_ptr<OrderNote>& note) {
    const auto context = note ? note->managedObjectContext() : nullptr;
    if (!context)
        return;
    if (!BKSaveChangeOnItsOwn(*context, [&] {
            context->deleteObject(note);
            return true;
        }))
        platform::log("a settled order's note could not be deleted");
}

void BKOrderNotes::markUnknown(const std::shared_ptr<OrderNote>& note) {
    const auto context = note ? note->managedObjectContext() : nullptr;
    if (!context)
        return;
    // A note that stays in flight reads as unknown at the next launch too.
    if (!BKSaveChangeOnItsOwn(
            *context, [&] { return note->setValueForKey("state", std::int64_t{OrderNote::Unknown}); }))
        platform::log("an order's note could not be marked unknown");
}

std::shared_ptr<OrderNote> BKOrderNotes::unknownLike(std::string_view kind, const BKOrderParties& parties,
                                                     platform::Date now) {
    using platform::Predicate;
    const auto like = orderNotesWhere(
        Predicate::equals("state", std::int64_t{OrderNote::Unknown}) &&
        Predicate::equals("kind", std::string(kind)) && Predicate::equals("source", parties.source) &&
        Predicate::equals("destination", parties.destination) && Predicate::equals("amount", parties.amount));
    std::shared_ptr<OrderNote> newest;
    for (const auto& note : like) {
        const double age = now.secondsSince1970 - note->sentat().secondsSince1970;
        if (age < 0 || age >= kLikeOrderWindowSeconds)
            continue;
        if (!newest || note->sentat() > newest->sentat())
            newest = note;
    }
    return newest;
}

void BKOrderNotes::lookForOrdersLeftInFlight() {
    leftInFlight_ = orderNotesWhere(platform::Predicate::equals("state", std::int64_t{OrderNote::InFlight}));
    std::stable_sort(leftInFlight_.begin(), leftInFlight_.end(),
                     [](const auto& a, const auto& b) { return a->sentat() < b->sentat(); });
}

std::vector<std::shared_ptr<OrderNote>> BKOrderNotes::takeOrdersLeftInFlight() {
    auto left = std::move(leftInFlight_);
    leftInFlight_.clear();
    std::erase_if(left, [](const auto& note) {
        return note->managedObjectContext() == nullptr || note->state() != OrderNote::InFlight;
    });
    for (const auto& note : left)
        markUnknown(note);
    return left;
}
