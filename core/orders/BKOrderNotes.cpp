#include "core/orders/BKOrderNotes.h"

#include "core/BKSettings.h"
#include "core/BKSharedInstance.h"
#include "core/BKStoreChange.h"
#include "core/BKStoreContext.h"
#include "core/model/OrderNote.h"
#include "platform/foundation/Log.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <algorithm>
#include <chrono>

namespace {

using NoteChange = platform::ManagedObjectContext::RowChange;

std::vector<std::shared_ptr<OrderNote>> orderNoteRows(std::optional<platform::Predicate> predicate) {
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

// What a note's later changes write: where it stands, why, what the bank said, and whose it is.
NoteChange orderNoteChange(const BKOrderNote& note, bool gone) {
    if (gone)
        return {note.id, true, {}};
    return {note.id,
            false,
            {{"state", std::int64_t{static_cast<std::int16_t>(note.state)}},
             {"cause", std::int64_t{static_cast<std::int16_t>(note.cause)}},
             {"trace", note.trace},
             {"refusal", note.refusal},
             {"customer", note.customer}}};
}

bool isSettledUnseen(BKOrderState state) {
    return state == BKOrderState::Booked || state == BKOrderState::NotBooked ||
           state == BKOrderState::Unknown;
}

platform::DeviceMoment deviceNow() {
    return platform::RunLoop::main().clock().deviceNow();
}

} // namespace

BKOrderNotes& BKOrderNotes::shared() {
    return BKSharedInstance<BKOrderNotes>::get();
}

void BKOrderNotes::resetShared() {
    BKSharedInstance<BKOrderNotes>::reset();
}

// --- Reading and writing ---------------------------------------------------------------------------------

std::vector<BKOrderNote> BKOrderNotes::notesWhere(std::optional<platform::Predicate> predicate) {
    std::vector<BKOrderNote> notes;
    for (auto& row : orderNoteRows(std::move(predicate))) {
        const auto id = row->rowID();
        if (!id)
            continue;
        rows_[*id] = row;
        if (const auto known = known_.find(*id); known != known_.end()) {
            if (known->second)
                notes.push_back(*known->second);
            continue;
        }
        notes.push_back(BKOrderNote::of(*row));
    }
    std::sort(notes.begin(), notes.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return notes;
}

void BKOrderNotes::write(const BKOrderNote& note, bool gone, std::function<void()> whenStored) {
    known_[note.id] = gone ? std::nullopt : std::optional<BKOrderNote>(note);
    const auto row = rows_.find(note.id);
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (row == rows_.end() || !context || !row->second->managedObjectContext()) {
        platform::log("the note of an order could not be changed: no row");
        return;
    }
    const auto written = [whenStored = std::move(whenStored)](const platform::Error* failure) {
        if (failure != nullptr)
            platform::log("the note of an order could not be stored: " + failure->description);
        else if (whenStored)
            whenStored();
    };
    platform::Error error;
    // The rows that must land wait for room rather than be dropped: she must still be told of them.
    if (!context->saveRowChangesInBackground(OrderNote::kEntityName, {orderNoteChange(note, gone)}, written,
                                             &error, platform::WriteKeeping::UntilLanded))
        platform::log("the note of an order could not be stored: " + error.description);
    if (gone)
        rows_.erase(row);
}

void BKOrderNotes::writeAll(const std::vector<BKOrderNote>& notes, const std::vector<std::int64_t>& gone) {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    std::vector<NoteChange> changes;
    for (const auto& note : notes) {
        known_[note.id] = note;
        if (const auto row = rows_.find(note.id); row != rows_.end())
            changes.push_back(orderNoteChange(note, false));
    }
    for (const auto id : gone) {
        known_[id] = std::nullopt;
        if (const auto row = rows_.find(id); row != rows_.end()) {
            changes.push_back({id, true, {}});
            rows_.erase(row);
        }
    }
    if (!context || changes.empty())
        return;
    platform::Error error;
    const auto written = [](const platform::Error* failure) {
        if (failure != nullptr)
            platform::log("the notes of orders could not be stored: " + failure->description);
    };
    if (!context->saveRowChangesInBackground(OrderNote::kEntityName, changes, written, &error,
                                             platform::WriteKeeping::UntilLanded))
        platform::log("the notes of orders could not be stored: " + error.description);
}

std::optional<BKOrderNote> BKOrderNotes::note(std::int64_t id) {
    if (const auto known = known_.find(id); known != known_.end())
        return known->second;
    for (auto& note : notesWhere(std::nullopt)) {
        if (note.id == id)
            return note;
    }
    return std::nullopt;
}

void BKOrderNotes::outcomeToTell() {
    // On a later turn, so that whoever shows an outcome in this one (its screen) holds it first.
    platform::RunLoop::main().post([] {
        if (const auto& listener = shared().whenOutcomeToTell_)
            listener();
    });
}

bool BKOrderNotes::isOfRegisteredCustomer(const BKOrderNote& note) const {
    return note.customer.empty() || note.customer == BKSettings::shared().MobileNumber();
}

// --- One order's life ----------------------------------------------------------------------------------

std::optional<std::int64_t> BKOrderNotes::noteOrderLeaving(std::string_view kind,
                                                           const BKOrderParties& parties, bool fromCard,
                                                           std::string_view currency) {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context)
        return std::nullopt;
    auto& clock = platform::RunLoop::main().clock();
    const platform::DeviceMoment sentOn = clock.deviceNow();
    std::shared_ptr<OrderNote> row;
    const bool saved = BKSaveChangeOnItsOwn(*context, [&] {
        row = context->insertNewObjectForEntityForName<OrderNote>(OrderNote::kEntityName);
        if (!row)
            return false;
        row->setKind(std::string(kind));
        row->setSource(parties.source);
        row->setDestination(parties.destination);
        row->setAmount(parties.amount);
        row->setNaming(static_cast<std::int64_t>(parties.naming));
        row->setCustomer(BKSettings::shared().MobileNumber());
        row->setSentat(clock.wallNow());
        row->setDevicestart(sentOn.start);
        row->setSincestart(std::chrono::duration<double>(sentOn.sinceStart).count());
        row->setFromcard(fromCard);
        row->setCurrency(std::string(currency));
        row->setState(static_cast<std::int16_t>(BKOrderState::InFlight));
        return true;
    });
    const auto id = saved ? row->rowID() : std::nullopt;
    if (!id) {
        platform::log("the note of an order of " + std::string(kind) + " could not be saved");
        return std::nullopt;
    }
    rows_[*id] = row;
    known_[*id] = BKOrderNote::of(*row);
    sentHere_.insert(*id);
    held_.insert(*id);
    return id;
}

void BKOrderNotes::settle(std::int64_t id, BKOrderState state, BKOrderCause cause, std::string trace,
                          std::string refusal, std::function<void()> whenStored) {
    auto settled = note(id);
    if (!settled)
        return;
    settled->state = state;
    settled->cause = cause;
    settled->trace = std::move(trace);
    settled->refusal = std::move(refusal);
    write(*settled, false, std::move(whenStored));
    if (!held_.contains(id))
        outcomeToTell();
}

void BKOrderNotes::orderLeftItsScreen(std::int64_t id) {
    away_.insert(id);
    release({id});
}

void BKOrderNotes::release(const std::vector<std::int64_t>& ids) {
    bool toTell = false;
    for (const auto id : ids) {
        if (held_.erase(id) == 0)
            continue;
        const auto released = note(id);
        toTell = toTell || (released && isSettledUnseen(released->state));
    }
    if (toTell)
        outcomeToTell();
}

void BKOrderNotes::markSeen(const std::vector<std::int64_t>& ids) {
    std::vector<BKOrderNote> seen;
    std::vector<std::int64_t> gone;
    for (const auto id : ids) {
        held_.erase(id);
        auto shown = note(id);
        if (!shown)
            continue;
        switch (shown->state) {
        case BKOrderState::Booked:
        case BKOrderState::NotBooked:
            gone.push_back(id);
            break;
        case BKOrderState::Unknown:
            shown->state = BKOrderState::UnknownSeen;
            seen.push_back(std::move(*shown));
            break;
        case BKOrderState::Unsent:
        case BKOrderState::InFlight:
        case BKOrderState::UnknownSeen:
            break;
        }
    }
    writeAll(seen, gone);
}

void BKOrderNotes::end(std::int64_t id, std::function<void()> whenStored) {
    held_.erase(id);
    if (const auto ended = note(id))
        write(*ended, true, std::move(whenStored));
}

// --- What she is asked and told ----------------------------------------------------------------------

std::optional<BKOrderNote> BKOrderNotes::likeOrder(std::string_view kind, const BKOrderParties& parties) {
    using platform::Predicate;
    const auto now = deviceNow();
    std::optional<BKOrderNote> newest;
    for (auto& like : notesWhere(Predicate::equals("kind", std::string(kind)) &&
                                 Predicate::equals("source", parties.source) &&
                                 Predicate::equals("destination", parties.destination) &&
                                 Predicate::equals("amount", parties.amount))) {
        if (!isOfRegisteredCustomer(like))
            continue;
        bool asks = false;
        switch (like.state) {
        case BKOrderState::InFlight:
            // An order still in flight from a screen that waits for it is that screen's; any other may
            // reach the bank yet.
            asks = !sentHere_.contains(like.id) || away_.contains(like.id);
            break;
        case BKOrderState::Booked:
        case BKOrderState::Unknown:
            asks = true;
            break;
        case BKOrderState::UnknownSeen:
            asks = BKIsOrderNoteYoung(like, now);
            break;
        case BKOrderState::Unsent:
        case BKOrderState::NotBooked:
            break;
        }
        if (asks)
            newest = std::move(like); // the notes come oldest first
    }
    return newest;
}

std::vector<BKOrderNote> BKOrderNotes::takeOutcomesToTell() {
    std::vector<BKOrderNote> toTell;
    for (auto& told : notesWhere(std::nullopt)) {
        if (!isSettledUnseen(told.state) || held_.contains(told.id) || !isOfRegisteredCustomer(told))
            continue;
        held_.insert(told.id);
        toTell.push_back(std::move(told));
    }
    return toTell;
}

// --- Launch, customers and the reset -----------------------------------------------------------------

void BKOrderNotes::lookAtLaunch() {
    const auto now = deviceNow();
    // The number in the settings is the registered customer's (the user code is read later).
    const std::string registered = BKSettings::shared().MobileNumber();
    std::vector<BKOrderNote> changed;
    std::vector<std::int64_t> gone;
    for (auto& note : notesWhere(std::nullopt)) {
        bool change = false;
        if (note.state == BKOrderState::InFlight) {
            // No process but this one can have it in flight now: the one that sent it ended.
            note.state = BKOrderState::Unknown;
            note.cause = BKOrderCause::CutOff;
            change = true;
        } else if (note.state == BKOrderState::UnknownSeen && !BKIsOrderNoteYoung(note, now)) {
            gone.push_back(note.id);
            continue;
        }
        if (note.customer.empty() && !registered.empty()) {
            note.customer = registered;
            change = true;
        }
        if (change)
            changed.push_back(std::move(note));
    }
    writeAll(changed, gone);
}

void BKOrderNotes::keepOnlyNotesOf(const std::string& customer) {
    std::vector<std::int64_t> others;
    for (const auto& note : notesWhere(std::nullopt)) {
        // A note still without its customer was left by nobody the device knew of at its launch.
        if (note.customer != customer)
            others.push_back(note.id);
    }
    for (const auto id : others)
        held_.erase(id);
    writeAll({}, others);
}

void BKOrderNotes::moveNotesOfCustomer(const std::string& from, const std::string& to) {
    if (from == to)
        return;
    for (auto& note : notesWhere(std::nullopt)) {
        if (note.customer != from && !note.customer.empty())
            continue;
        note.customer = to;
        if (const auto row = rows_.find(note.id); row != rows_.end())
            row->second->setCustomer(to);
        known_[note.id] = std::move(note);
    }
}

bool BKOrderNotes::deleteSeenNotes(platform::ManagedObjectContext& context) {
    platform::Error error;
    const auto rows = context.executeFetchRequest(
        platform::FetchRequest{OrderNote::kEntityName, std::nullopt, {}, 0}, &error);
    if (!error.domain.empty())
        return false;
    for (const auto& row : rows) {
        const auto noteRow = std::dynamic_pointer_cast<OrderNote>(row);
        const auto id = noteRow ? noteRow->rowID() : std::nullopt;
        if (!id)
            continue;
        const auto known = known_.find(*id);
        const auto state =
            known != known_.end() && known->second ? known->second->state : BKOrderNote::of(*noteRow).state;
        if (state == BKOrderState::UnknownSeen)
            context.deleteObject(row);
    }
    return true;
}
