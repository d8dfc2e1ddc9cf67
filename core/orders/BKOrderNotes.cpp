/*
 * Keeps the main-thread, in-memory account of every order note this run has read or written, and
 * maps calls on it onto fetches and row changes of the OrderNote entity. known_ is the run's
 * truth, and an empty optional in it marks a note deleted while its deletion may still be on its
 * way to the disk. byAmount_ indexes known_ by amount for likeOrder, and readAll_ records that one
 * full fetch has loaded everything. Reads go through notesWhere, which takes a row's values only
 * for ids the run does not know yet, and later changes go through write to the background writer.
 * held_, sentHere_ and away_ decide who shows an outcome and whether a like order asks first.
 */
#include "core/orders/BKOrderNotes.h"

#include "core/BKSettings.h"
#include "core/BKSharedInstance.h"
#include "core/BKStoreChange.h"
#include "core/BKStoreContext.h"
#include "core/model/OrderNote.h"
#include "core/orders/BKOrderNoteRow.h"
#include "platform/foundation/Log.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/StoreError.h"

#include <algorithm>

namespace {

// The three states the main menu tells. UnknownSeen is left out because she has seen it already.
bool isSettledUnseen(BKOrderState state) {
    return state == BKOrderState::Booked || state == BKOrderState::NotBooked ||
           state == BKOrderState::Unknown;
}

bool isYoungNow(const BKOrderNote& note) {
    const auto& clock = platform::RunLoop::main().clock();
    return BKIsOrderNoteYoung(note, clock.deviceNow(), clock.wallNow());
}

} // namespace

BKOrderNotes& BKOrderNotes::shared() {
    return BKSharedInstance<BKOrderNotes>::get();
}

void BKOrderNotes::resetShared() {
    BKSharedInstance<BKOrderNotes>::reset();
}

// --- Reading and writing ---------------------------------------------------------------------------------

const std::string& BKOrderNotes::launchCustomer() {
    // Read from the settings the first time it is needed. lookAtLaunch sets it directly, so after
    // launch a later change of the number does not change it.
    if (!launchCustomer_)
        launchCustomer_ = BKSettings::shared().MobileNumber();
    return *launchCustomer_;
}

BKOrderNote BKOrderNotes::known(BKOrderNote read) {
    // Only an empty customer is filled in; a note that names its customer keeps it.
    if (read.customer.empty())
        read.customer = launchCustomer();
    return read;
}

void BKOrderNotes::know(std::int64_t id, BKOrderNote note) {
    // Indexed under the same key likeOrder looks up, BKOrderLikeness::amountOf of the amount.
    byAmount_[BKOrderLikeness::amountOf(note.parties.amount)].insert(id);
    known_[id] = std::move(note);
}

void BKOrderNotes::forget(std::int64_t id) {
    // The id stays in known_ with an empty value rather than being erased, so notesWhere and
    // note() treat the row as gone even while the file still holds it.
    auto& note = known_[id];
    if (!note)
        return;
    const auto amount = byAmount_.find(BKOrderLikeness::amountOf(note->parties.amount));
    // The amount's entry is dropped once its last id leaves, so byAmount_ holds no empty sets.
    if (amount != byAmount_.end() && amount->second.erase(id) == 1 && amount->second.empty())
        byAmount_.erase(amount);
    note.reset();
}

std::vector<BKOrderNote> BKOrderNotes::notesWhere(std::optional<platform::Predicate> predicate) {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    // Without a context, or after a failed fetch, the result is empty and readAll_ stays as it
    // was.
    if (!context)
        return {};
    const bool all = !predicate.has_value();
    platform::Error error;
    const auto rows = context->executeFetchRequest(
        platform::FetchRequest{OrderNote::kEntityName, std::move(predicate), {}, 0}, &error);
    if (!error.domain.empty()) {
        platform::log("the notes of orders could not be read: " + error.description);
        return {};
    }
    std::vector<BKOrderNote> notes;
    notes.reserve(rows.size());
    for (const auto& row : rows) {
        const auto noteRow = std::dynamic_pointer_cast<OrderNote>(row);
        const auto id = noteRow ? noteRow->rowID() : std::nullopt;
        if (!id)
            continue;
        // A known id keeps this run's value, even a gone one, over what the row holds, so changes
        // the disk has not taken yet still count.
        if (!known_.contains(*id))
            know(*id, known(BKOrderNote::of(*noteRow)));
        if (const auto& note = known_[*id])
            notes.push_back(*note);
    }
    // Only an unfiltered fetch that succeeded marks every note as read.
    readAll_ = readAll_ || all;
    // Ids grow with the notes' age, so sorting by id gives oldest first.
    std::sort(notes.begin(), notes.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return notes;
}

void BKOrderNotes::write(const std::vector<Change>& changes, std::function<void()> whenStored) {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    // With no changes nothing is handed to the writer, and whenStored is never called.
    if (changes.empty() || !context)
        return;
    std::vector<platform::ManagedObjectContext::RowChange> rows;
    rows.reserve(changes.size());
    for (const auto& change : changes) {
        platform::ManagedObjectContext::RowChange row{change.note, change.gone, {}};
        const auto note = known_.find(change.note);
        // A deletion, or an id this run does not know, carries no values; otherwise each named
        // column takes the value known_ holds, not what the caller had.
        if (!change.gone && note != known_.end() && note->second) {
            for (const auto column : change.columns)
                row.values.emplace_back(OrderNote::nameOf(column),
                                        BKOrderNoteStoredValue(*note->second, column));
        }
        rows.push_back(std::move(row));
    }
    // whenStored runs only when the writer reports no failure; a failure is only logged.
    const auto written = [whenStored = std::move(whenStored)](const platform::Error* failure) {
        if (failure != nullptr)
            platform::log("the notes of orders could not be stored: " + failure->description);
        else if (whenStored)
            whenStored();
    };
    platform::Error error;
    // They must land rather than be dropped: she must still be told of them, or asked before a like order.
    if (!context->saveRowChangesInBackground(OrderNote::kEntityName, rows, written, &error,
                                             platform::WriteKeeping::UntilLanded))
        platform::log("the notes of orders could not be stored: " + error.description);
}

std::optional<BKOrderNote> BKOrderNotes::note(std::int64_t id) {
    auto found = known_.find(id);
    // A miss reads the store once, and only while the run has not read everything. After that, a
    // miss means the store has no such row.
    if (found == known_.end() && !readAll_) {
        notesWhere(std::nullopt);
        found = known_.find(id);
    }
    // A gone note holds an empty value, so it returns nothing just like an unknown id.
    return found == known_.end() ? std::nullopt : found->second;
}

void BKOrderNotes::outcomeToTell() {
    // On a later turn, so that whoever shows an outcome in this one (its screen) holds it first.
    platform::RunLoop::main().post([] {
        if (const auto& listener = shared().whenOutcomeToTell_)
            listener();
    });
}

bool BKOrderNotes::isOfRegisteredCustomer(const BKOrderNote& note) const {
    // Compared with the number in the settings now, not with launchCustomer, so a note follows the
    // customer who is registered when it is asked about.
    return note.customer == BKSettings::shared().MobileNumber();
}

// --- One order's life ----------------------------------------------------------------------------------

std::optional<std::int64_t> BKOrderNotes::noteOrderLeaving(std::string_view kind,
                                                           const BKOrderParties& parties, bool fromCard,
                                                           std::string_view currency,
                                                           platform::Error& failure) {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context) {
        failure =
            platform::makeStoreError(platform::StoreErrorCode::NoStore, "no store to note the order in");
        return std::nullopt;
    }
    auto& clock = platform::RunLoop::main().clock();
    BKOrderNote leaving;
    leaving.kind = kind;
    leaving.parties = parties;
    leaving.customer = BKSettings::shared().MobileNumber();
    leaving.fromCard = fromCard;
    leaving.currency = currency;
    leaving.sentAt = clock.wallNow();
    leaving.sentOn = clock.deviceNow();
    std::shared_ptr<OrderNote> row;
    // This is the one synchronous save: the order may leave only once the row is on disk.
    const bool saved = BKSaveChangeOnItsOwn(
        *context,
        [&] {
            row = context->insertNewObjectForEntityForName<OrderNote>(OrderNote::kEntityName);
            return row && BKWriteOrderNoteRow(leaving, *row);
        },
        &failure);
    // saved is true only if the block returned true, which needs a non-null row, so dereferencing
    // row here holds.
    const auto id = saved ? row->rowID() : std::nullopt;
    if (!id) {
        platform::log("the note of an order of " + std::string(kind) + " could not be saved");
        return std::nullopt;
    }
    // The note is read back from the saved row, so known_ holds exactly what the row stores.
    know(*id, known(BKOrderNote::of(*row)));
    // sentHere_ keeps likeOrder from asking about this run's own order while its screen waits for
    // the outcome; held_ keeps the main menu from telling it.
    sentHere_.insert(*id);
    held_.insert(*id);
    return id;
}

void BKOrderNotes::settle(std::int64_t id, BKOrderState state, BKOrderCause cause, std::string_view trace,
                          std::string_view refusal, std::function<void()> whenStored) {
    const auto found = known_.find(id);
    // An unknown or already gone note takes no outcome.
    if (found == known_.end() || !found->second)
        return;
    auto& settled = *found->second;
    settled.state = state;
    settled.cause = cause;
    // A reply may carry anything: what a note keeps of it is cut and mended once, here.
    settled.trace = BKOrderNoteText(trace, kBKOrderNoteTextCharacters);
    settled.refusal = BKOrderNoteText(refusal, kBKOrderRefusalCharacters);
    // Only the four outcome columns are written; the rest of the row stays as it was saved.
    write({{id,
            false,
            {OrderNoteColumn::State, OrderNoteColumn::Cause, OrderNoteColumn::Trace,
             OrderNoteColumn::Refusal}}},
          std::move(whenStored));
    // A held note is shown by its screen; only a note nobody holds is handed to the main menu.
    if (!held_.contains(id))
        outcomeToTell();
}

void BKOrderNotes::orderLeftItsScreen(std::int64_t id) {
    // away_ makes likeOrder ask about this note while it is still in flight.
    away_.insert(id);
    release({id});
}

void BKOrderNotes::release(const std::vector<std::int64_t>& ids) {
    bool toTell = false;
    for (const auto id : ids) {
        // An id that was not held is skipped, so releasing it twice tells only once.
        if (held_.erase(id) == 0)
            continue;
        const auto found = known_.find(id);
        // Only a settled, unseen note wakes the main menu; an in-flight note is told later, when
        // settle runs.
        toTell = toTell || (found != known_.end() && found->second && isSettledUnseen(found->second->state));
    }
    if (toTell)
        outcomeToTell();
}

void BKOrderNotes::markSeen(const std::vector<std::int64_t>& ids) {
    std::vector<Change> changes;
    for (const auto id : ids) {
        // Each id is unheld, even one the run does not know.
        held_.erase(id);
        const auto found = known_.find(id);
        if (found == known_.end() || !found->second)
            continue;
        switch (found->second->state) {
        case BKOrderState::Booked:
        case BKOrderState::NotBooked:
            // Booked and NotBooked notes are deleted. An Unknown note only changes its State
            // column, which keeps it asking first while it is young.
            forget(id);
            changes.push_back({id, true, {}});
            break;
        case BKOrderState::Unknown:
            found->second->state = BKOrderState::UnknownSeen;
            changes.push_back({id, false, {OrderNoteColumn::State}});
            break;
        case BKOrderState::Unsent:
        case BKOrderState::InFlight:
        case BKOrderState::UnknownSeen:
            break;
        }
    }
    // One write for all the ids; an empty list writes nothing.
    write(changes);
}

void BKOrderNotes::end(std::int64_t id, std::function<void()> whenStored) {
    held_.erase(id);
    const auto found = known_.find(id);
    if (found == known_.end() || !found->second)
        return;
    forget(id);
    write({{id, true, {}}}, std::move(whenStored));
}

// --- What she is asked and told ----------------------------------------------------------------------

std::optional<BKOrderNote> BKOrderNotes::likeOrder(const BKOrderLikeness& like,
                                                   const BKOrderSources& sources) {
    // Once a run, every note is read into memory (the launch does it), each found by its amount from then
    // on. A note's parties are compared as the likeness reads them (an amount with or without its
    // separators, an IBAN with or without its "IR"), never by a column as it was written.
    if (!readAll_)
        notesWhere(std::nullopt);
    // like.amount has to be in the form amountOf gives, or no note is found.
    const auto sameAmount = byAmount_.find(like.amount);
    if (sameAmount == byAmount_.end())
        return std::nullopt;
    std::optional<BKOrderNote> newest;
    // A std::set visits ids in ascending order, so the last match kept is the newest.
    for (const auto id : sameAmount->second) {
        const auto& earlier = known_[id];
        if (!earlier || !isOfRegisteredCustomer(*earlier))
            continue;
        bool asks = false;
        switch (earlier->state) {
        case BKOrderState::InFlight:
            // An order still in flight from a screen that waits for it is that screen's; any other may
            // reach the bank yet.
            asks = !sentHere_.contains(id) || away_.contains(id);
            break;
        case BKOrderState::Booked:
        case BKOrderState::Unknown:
            asks = true;
            break;
        case BKOrderState::UnknownSeen:
            asks = isYoungNow(*earlier);
            break;
        case BKOrderState::Unsent:
        case BKOrderState::NotBooked:
            break;
        }
        if (asks && BKOrderLikeness::ofNoted(earlier->kind, earlier->parties, earlier->currency, sources)
                        .isLike(like))
            newest = earlier; // the ids grow with the notes' age
    }
    return newest;
}

bool BKOrderNotes::mayHaveOutcomesToTell() const {
    // Before a full read, notes not read yet might hold outcomes, so the answer is true.
    if (!readAll_)
        return true;
    const std::string& registered = BKSettings::shared().MobileNumber();
    return std::any_of(known_.begin(), known_.end(), [&](const auto& entry) {
        const auto& note = entry.second;
        return note && isSettledUnseen(note->state) && !held_.contains(entry.first) &&
               note->customer == registered;
    });
}

std::vector<BKOrderNote> BKOrderNotes::takeOutcomesToTell() {
    if (!mayHaveOutcomesToTell())
        return {};
    std::vector<BKOrderNote> toTell;
    for (auto& told : notesWhere(std::nullopt)) {
        if (!isSettledUnseen(told.state) || held_.contains(told.id) || !isOfRegisteredCustomer(told))
            continue;
        // Each note taken is held, so a second call before markSeen or release does not return it
        // again.
        held_.insert(told.id);
        toTell.push_back(std::move(told));
    }
    return toTell;
}

// --- Launch, customers and the reset -----------------------------------------------------------------

void BKOrderNotes::lookAtLaunch() {
    // The number in the settings is the registered customer's (the user code is read later).
    launchCustomer_ = BKSettings::shared().MobileNumber();
    // One moment is taken for every note stamped in this launch.
    const auto firstRead = platform::RunLoop::main().clock().deviceNow();
    std::vector<Change> changes;
    // notesWhere runs after launchCustomer_ is set, so notes without a customer get this number;
    // the loop then edits the value in known_, not the returned copy.
    for (auto& read : notesWhere(std::nullopt)) {
        auto& note = *known_[read.id];
        Change change{note.id, false, {}};
        if (!note.sentOn) {
            // An older client kept no time of the device's, or the file holds a damaged one: its age counts
            // from now, so that it asks for a day from the moment this client first knew of it.
            note.sentOn = firstRead;
            change.columns = {OrderNoteColumn::DeviceStart, OrderNoteColumn::SinceStart};
        }
        if (note.state == BKOrderState::InFlight) {
            // No process but this one can have it in flight now: the one that sent it ended.
            note.state = BKOrderState::Unknown;
            note.cause = BKOrderCause::CutOff;
            change.columns.insert(change.columns.end(), {OrderNoteColumn::State, OrderNoteColumn::Cause});
        } else if (note.state == BKOrderState::UnknownSeen && !isYoungNow(note)) {
            // The deletion replaces any columns collected above.
            change = {read.id, true, {}};
            forget(read.id);
        }
        if (change.gone || !change.columns.empty())
            changes.push_back(std::move(change));
    }
    // All the launch's changes go out as one write.
    write(changes);
}

void BKOrderNotes::keepOnlyNotesOf(const std::string& customer) {
    std::vector<Change> others;
    // A note without its customer already carries the launch number here, so it is kept when that
    // is the customer named.
    for (const auto& note : notesWhere(std::nullopt)) {
        if (note.customer == customer)
            continue;
        // The note is unheld as well, so no telling is left waiting for it.
        held_.erase(note.id);
        forget(note.id);
        others.push_back({note.id, true, {}});
    }
    write(others);
}

void BKOrderNotes::moveNotesOfCustomer(const std::string& from, const std::string& to) {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (from == to || !context)
        return;
    platform::Error error;
    for (const auto& row :
         context->executeFetchRequest({OrderNote::kEntityName, std::nullopt, {}, 0}, &error)) {
        const auto noteRow = std::dynamic_pointer_cast<OrderNote>(row);
        const auto id = noteRow ? noteRow->rowID() : std::nullopt;
        if (!id)
            continue;
        if (!known_.contains(*id))
            know(*id, known(BKOrderNote::of(*noteRow)));
        const auto found = known_.find(*id);
        // A gone note's deletion is on its way to the file.
        if (!found->second || found->second->customer != from)
            continue;
        // The save writes the whole row: with what this run knows of the note, not what the file holds
        // while a change of it waits for room.
        auto& note = *found->second;
        // The value in known_ changes too, so this run counts the move before the caller saves it;
        // the amount index needs no change.
        note.customer = to;
        if (!BKWriteOrderNoteRow(note, *noteRow))
            platform::log("the note of an order could not follow the customer's number");
    }
}

bool BKOrderNotes::deleteOldSeenNotes(platform::ManagedObjectContext& context) {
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
        const auto found = known_.find(*id);
        // The run's value is used when it has one; a gone note is empty and is skipped. Otherwise
        // the row is read as it stands.
        const auto note = found != known_.end() ? found->second : std::optional(BKOrderNote::of(*noteRow));
        if (note && note->state == BKOrderState::UnknownSeen && !isYoungNow(*note))
            context.deleteObject(row);
    }
    // False only when the fetch failed; the deletions stay pending in `context`.
    return true;
}
