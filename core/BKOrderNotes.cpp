/*
 * Keeps the OrderNote rows of the store context together with what this run has learnt of them in
 * memory. noteOrderLeaving saves a note synchronously and records its row in sentHere_. Every
 * later change (deletion, a new state, a new customer number) is handed to the background writer
 * by changeNotesInBackground, while learnt_ is updated at once, so known() answers without waiting
 * for the disk. lookForOrdersLeftInFlight gathers leftInFlight_, which takeOrdersLeftInFlight
 * later hands out once and empties.
 */
#include "core/BKOrderNotes.h"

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
#include <cmath>
#include <limits>
#include <string>

namespace {

// A nullopt predicate fetches every note. Without a store the result is empty, and fetched rows
// that are not OrderNote objects are skipped.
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

using NoteChange = platform::ManagedObjectContext::BackgroundChange;

// Hands changes of notes to the store's background writer, so that no order waits for the disk once it
// has left: what the run learnt is in memory already, and a write that fails is kept and tried again
// (BackgroundStoreWriter). Only a hand-over that cannot happen at all (no store) is lost, and logged.
void changeNotesInBackground(const std::vector<NoteChange>& changes, const std::string& what,
                             std::function<void(bool stored)> whenStored = {}) {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    // In both cases nothing is written and whenStored is never called, so callers get no answer
    // for an empty list.
    if (!context || changes.empty())
        return;
    // Runs when the writer is done: a null failure means the disk took the changes, and whenStored
    // then hears true.
    const auto written = [what, whenStored = std::move(whenStored)](const platform::Error* failure) {
        if (failure != nullptr)
            platform::log(what + " could not be stored: " + failure->description);
        if (whenStored)
            whenStored(failure == nullptr);
    };
    platform::Error error;
    if (!context->saveChangesInBackground(changes, written, &error))
        platform::log(what + " could not be stored: " + error.description);
}

NoteChange markedAs(const std::shared_ptr<OrderNote>& note, OrderNote::State state) {
    // Keeps the row (false, where deletions pass true with no values) and sets only its state.
    return {note, false, {{"state", std::int64_t{state}}}};
}

// A time read back from the store may be anything: one that is no number sorts first.
double orderNoteSortKey(const OrderNote& note) {
    const double seconds = note.sentat().secondsSince1970;
    // NaN compares false both ways, which would break the strict weak ordering std::stable_sort
    // needs; minus infinity sorts it first instead.
    return std::isnan(seconds) ? -std::numeric_limits<double>::infinity() : seconds;
}

// Whether a note sent at `sentAt` is past the like-order window at `now`. A note stamped later than now
// (a clock set back), or at a time that is no date, is not.
bool isPastLikeOrderWindow(platform::Date sentAt, platform::Date now) {
    // With sentAt 1000 and now 87400, the difference 86400 reaches the window. A sentAt after now
    // gives a negative difference, and a NaN difference compares false, so neither case is past.
    return now.secondsSince1970 - sentAt.secondsSince1970 >= BKOrderNotes::kLikeOrderWindowSeconds;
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
    // The note is filled and saved in one BKSaveChangeOnItsOwn call, under the mobile number
    // registered at this moment.
    const bool saved = BKSaveChangeOnItsOwn(*context, [&] {
        note = context->insertNewObjectForEntityForName<OrderNote>(OrderNote::kEntityName);
        if (!note)
            return false;
        note->setKind(std::string(kind));
        note->setSource(parties.source);
        note->setDestination(parties.destination);
        note->setAmount(parties.amount);
        note->setNaming(static_cast<std::int64_t>(parties.naming));
        note->setCustomer(BKSettings::shared().MobileNumber());
        note->setSentat(now);
        // A note still InFlight at the next launch is what lookForOrdersLeftInFlight takes for an
        // order left in flight.
        note->setState(OrderNote::InFlight);
        return true;
    });
    if (!saved) {
        platform::log("the note of an order of " + std::string(kind) + " could not be saved");
        return nullptr;
    }
    // This method is static, hence shared(). A note without a row identity is returned but never
    // counted as sent here, and known() takes it for Gone.
    if (const auto row = note->rowID())
        shared().sentHere_.insert(*row);
    return note;
}

// Notes without a row identity are not remembered; a later call for the same row replaces the
// earlier state.
void BKOrderNotes::remember(const OrderNote& note, Known state) {
    if (const auto row = note.rowID())
        learnt_[*row] = state;
}

BKOrderNotes::Known BKOrderNotes::known(const OrderNote& note) const {
    const auto row = note.rowID();
    if (row) {
        // Memory wins over the stored state, so a change the writer has not taken yet already
        // counts.
        if (const auto learnt = learnt_.find(*row); learnt != learnt_.end())
            return learnt->second;
    }
    // A note that has no row, or that has been taken out of its context, counts as ended.
    if (!row || note.managedObjectContext() == nullptr)
        return Known::Gone;
    // A note still in flight that this run did not send, or whose screen has gone, has nobody waiting
    // for its outcome.
    if (note.state() == OrderNote::InFlight && sentHere_.contains(*row) && !away_.contains(*row))
        return Known::InFlightHere;
    return Known::Unknown;
}

bool BKOrderNotes::isOfRegisteredCustomer(const OrderNote& note) const {
    const std::string customer = note.customer();
    // A note written before notes carried their customer is the registered customer's.
    if (customer.empty() || customer == BKSettings::shared().MobileNumber())
        return true;
    // formerNumbers_ is filled by moveNotesOfCustomer and emptied by keepOnlyNotesOf, so notes
    // still stored under an old number stay hers before the write that moves them lands.
    return std::find(formerNumbers_.begin(), formerNumbers_.end(), customer) != formerNumbers_.end();
}

void BKOrderNotes::forget(const std::shared_ptr<OrderNote>& note,
                          std::function<void(bool stored)> whenStored) {
    // A note outside any context is ignored. Otherwise memory says Gone before the deletion is
    // handed over, so known() answers Gone at once.
    if (!note || !note->managedObjectContext())
        return;
    shared().remember(*note, Known::Gone);
    changeNotesInBackground({{note, true, {}}}, "the end of an order's note", std::move(whenStored));
}

void BKOrderNotes::markUnknown(const std::shared_ptr<OrderNote>& note,
                               std::function<void(bool stored)> whenStored) {
    if (!note || !note->managedObjectContext())
        return;
    // Memory says Unknown at once, so unknownLike can find the note before the disk takes the
    // mark.
    shared().remember(*note, Known::Unknown);
    changeNotesInBackground({markedAs(note, OrderNote::Unknown)}, "an unknown outcome of an order",
                            std::move(whenStored));
}

std::shared_ptr<OrderNote> BKOrderNotes::unknownLike(std::string_view kind, const BKOrderParties& parties,
                                                     platform::Date now) {
    using platform::Predicate;
    // Only kind and parties are matched in the store; the Unknown, customer and window tests run
    // in memory, because known() rests on this run's state.
    const auto like = orderNotesWhere(
        Predicate::equals("kind", std::string(kind)) && Predicate::equals("source", parties.source) &&
        Predicate::equals("destination", parties.destination) && Predicate::equals("amount", parties.amount));
    const auto& notes = shared();
    std::shared_ptr<OrderNote> newest;
    for (const auto& note : like) {
        if (notes.known(*note) != Known::Unknown || !notes.isOfRegisteredCustomer(*note) ||
            isPastLikeOrderWindow(note->sentat(), now))
            continue;
        // The newest survivor wins: of notes sent at 100 and 200, the one at 200. On equal keys
        // the first fetched stays.
        if (!newest || orderNoteSortKey(*note) > orderNoteSortKey(*newest))
            newest = note;
    }
    return newest;
}

void BKOrderNotes::lookForOrdersLeftInFlight() {
    // Cleared first, so a second call replaces the list rather than adding to it.
    leftInFlight_.clear();
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context)
        return;
    // Wall-clock time, since the window compares it with the stored wall-clock sentat.
    const platform::Date now = platform::RunLoop::main().clock().wallNow();
    std::vector<std::shared_ptr<OrderNote>> cutOff;
    std::vector<std::shared_ptr<OrderNote>> told;
    for (auto& note : orderNotesWhere(std::nullopt)) {
        switch (note->state()) {
        case OrderNote::Unknown:
            // An Unknown note still inside the window is neither listed nor changed, so a like
            // order keeps asking about it.
            if (isPastLikeOrderWindow(note->sentat(), now))
                told.push_back(std::move(note));
            break;
        case OrderNote::InFlight:
            // Copied, not moved: the note is both marked in the write and listed to be told.
            cutOff.push_back(note);
            leftInFlight_.push_back(std::move(note));
            break;
        default:
            // Left in flight and not yet told, or a state a damaged store holds: she hears of it.
            leftInFlight_.push_back(std::move(note));
            break;
        }
    }
    // Stable, so notes with equal times keep their fetch order.
    std::stable_sort(leftInFlight_.begin(), leftInFlight_.end(), [](const auto& a, const auto& b) {
        return orderNoteSortKey(*a) < orderNoteSortKey(*b);
    });
    // One write for them all, however many an earlier run left.
    std::vector<NoteChange> changes;
    // The marks are placed before the deletions, all in the one write.
    for (const auto& note : cutOff)
        changes.push_back(markedAs(note, OrderNote::LeftInFlight));
    for (const auto& note : told)
        changes.push_back({note, true, {}});
    changeNotesInBackground(changes, "the notes of orders left in flight");
}

std::vector<std::shared_ptr<OrderNote>> BKOrderNotes::takeOrdersLeftInFlight() {
    auto left = std::move(leftInFlight_);
    // Leaves the member explicitly empty, so a second call this run returns nothing unless
    // lookForOrdersLeftInFlight runs again.
    leftInFlight_.clear();
    // Ended notes and other customers' notes are dropped here, neither returned nor marked, and
    // the member no longer holds them.
    std::erase_if(left, [this](const auto& note) {
        return known(*note) == Known::Gone || !isOfRegisteredCustomer(*note);
    });
    markAllUnknown(left);
    return left;
}

void BKOrderNotes::markAllUnknown(const std::vector<std::shared_ptr<OrderNote>>& notes) {
    std::vector<NoteChange> changes;
    for (const auto& note : notes) {
        // Memory is set before the write, so the notes count as Unknown whatever becomes of it.
        remember(*note, Known::Unknown);
        changes.push_back(markedAs(note, OrderNote::Unknown));
    }
    changeNotesInBackground(changes, "the notes of orders told");
}

void BKOrderNotes::orderLeftItsScreen(const OrderNote& note) {
    // From now on known() answers Unknown rather than InFlightHere for this row, so a like order
    // finds it through unknownLike.
    if (const auto row = note.rowID())
        away_.insert(*row);
}

void BKOrderNotes::tellOutcomeLater(OutcomeAway outcome) {
    // An outcome without a note is dropped, since takeOutcomesAway reads its note's customer.
    if (!outcome.note)
        return;
    outcomesAway_.push_back(std::move(outcome));
    // The outcome is stored before the listener runs, so the listener can take it at once.
    if (whenOutcomeAway_)
        whenOutcomeAway_();
}

std::vector<BKOrderNotes::OutcomeAway> BKOrderNotes::takeOutcomesAway() {
    std::vector<OutcomeAway> hers;
    std::vector<OutcomeAway> others;
    for (auto& outcome : outcomesAway_)
        (isOfRegisteredCustomer(*outcome.note) ? hers : others).push_back(std::move(outcome));
    // Another customer's outcome waits for him, should he log in again this run.
    outcomesAway_ = std::move(others);
    return hers;
}

void BKOrderNotes::keepOnlyNotesOf(const std::string& customer) {
    auto& notes = shared();
    // The customer who registers has no former numbers.
    notes.formerNumbers_.clear();
    std::vector<NoteChange> changes;
    for (const auto& note : orderNotesWhere(!platform::Predicate::equals("customer", customer))) {
        // Each note is Gone in memory before the write, so none of them counts even while the
        // deletion waits on the disk.
        notes.remember(*note, Known::Gone);
        changes.push_back({note, true, {}});
    }
    changeNotesInBackground(changes, "the notes of another customer's orders");
}

void BKOrderNotes::moveNotesOfCustomer(const std::string& from, const std::string& to) {
    // The same number moves nothing and adds no former number.
    if (from == to)
        return;
    // Hers for the run whatever becomes of the write.
    shared().formerNumbers_.push_back(from);
    std::vector<NoteChange> changes;
    for (const auto& note : orderNotesWhere(platform::Predicate::equals("customer", from)))
        changes.push_back({note, false, {{"customer", to}}});
    changeNotesInBackground(changes, "the notes of orders under a former number");
}
