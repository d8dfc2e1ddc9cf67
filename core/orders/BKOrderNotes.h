#pragma once

#include "core/orders/BKOrderLikeness.h"
#include "core/orders/BKOrderNote.h"
#include "core/orders/BKOrderParties.h"
#include "core/orders/BKOrderState.h"
#include "platform/store/Predicate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ManagedObjectContext;
struct Error;
} // namespace platform
enum class OrderNoteColumn : std::uint8_t;

// The notes the device keeps of its money orders (OrderNote rows of the application's store context),
// so that no order is sent twice without the customer's word and no outcome is lost before she has seen
// it, whatever ends the process and whatever the wall clock does. Main thread only.
//
// A note's life follows its order's (BKOrderState), and only the order's own object (BKOrder) and the
// watch of what tells her of the outcome (BKOrderSighting) change it: saved in flight before the order
// leaves; settled Booked, NotBooked or Unknown when the outcome comes; then, once what tells her of it
// has stood in front of her long enough or she has tapped it, a booked or not booked note goes and an
// unknown one becomes UnknownSeen, which goes once it is old (BKIsOrderNoteYoung) at a launch. A note is
// never deleted unseen.
//
// Who shows an outcome: the screen that sent the order, while it is there (its note is held for it);
// once it has gone, or when the outcome could not be seen there (a lock came first, the app was in the
// background), the main menu tells it from the store, in this run or the next (takeOutcomesToTell).
//
// The note is saved before its order leaves: that is the one wait on the disk an order makes on the main
// thread. Every later change goes through the store's background writer as one that must land
// (platform::WriteKeeping::UntilLanded), writing only what it changes, and this run counts it at once: what
// the run read or wrote of every note is kept in memory, so that a note whose change the disk has not
// taken yet (a full disk) counts for the run as this run left it, and telling, marking seen or releasing
// many notes reads the store at most once.
//
// A note belongs to the customer it was sent under (the registered mobile number); a note written before
// notes carried their customer is the one of the number registered when this run began. No other
// customer is asked about it or told of it.
class BKOrderNotes {
public:
    static BKOrderNotes& shared();
    // Forgets the shared instance, as a new process would (tests).
    static void resetShared();

    // --- What she is asked and told -----------------------------------------------------------------
    // The newest note of the registered customer of an order like `like` that makes a like order ask
    // first: booked or perhaps booked and not yet seen, perhaps booked and seen while young, or in flight
    // with nobody waiting for its outcome. Nothing when there is none. `sources` places the notes' sources.
    // Only the notes of the same amount are read, looked up in memory (the run reads the store once, the
    // launch does): the search costs the same however many notes the store holds.
    std::optional<BKOrderNote> likeOrder(const BKOrderLikeness& like, const BKOrderSources& sources);
    // Whether there may be outcomes to tell, from what this run knows: false only once the run has read
    // every note and none of the registered customer's is settled, unseen and held by nobody.
    bool mayHaveOutcomesToTell() const;
    // The registered customer's outcomes to tell, oldest first: settled, not yet seen, held by nobody.
    // They are held for the telling from now on; its watch marks them seen or releases them. Reads the
    // store only when there may be some.
    std::vector<BKOrderNote> takeOutcomesToTell();
    // Called, on a later turn of the run loop, each time an outcome becomes one to tell (the main menu
    // tells it at once when the customer is in).
    void setWhenOutcomeToTell(std::function<void()> listener) { whenOutcomeToTell_ = std::move(listener); }

    // --- Launch, customers and the reset --------------------------------------------------------------
    // At launch, before this run sends anything, reading every note once and writing once: marks every
    // note an earlier run left in flight as unknown, cut off; gives a note without a usable time of the
    // device's the device's time now, from which its age counts; deletes the seen unknown notes that are
    // no longer young. The number in the settings becomes the owner of the notes written before notes
    // carried their customer.
    void lookAtLaunch();
    // A customer registered on this device: the notes of every other customer go.
    void keepOnlyNotesOf(const std::string& customer);
    // The registered customer's number changes from `from` to `to`: her notes follow her. The change is
    // made in the context and left pending, for the caller's save of the number to write in the same
    // transaction; this run counts it at once.
    void moveNotesOfCustomer(const std::string& from, const std::string& to);
    // Deletes in `context`, unsaved, the notes of outcomes she has seen that no longer ask first (the
    // reset to the default settings saves it with the rest); the notes of orders in flight, of outcomes she
    // has not seen and of young perhaps-booked ones stay. False when the notes could not be read.
    bool deleteOldSeenNotes(platform::ManagedObjectContext& context);

    // The note as this run knows it (reading the store only when the run has not read it yet); nothing
    // once it has gone.
    std::optional<BKOrderNote> note(std::int64_t id);

private:
    friend class BKOrder;
    friend class BKOrderSighting;
    // The door tests take to set notes up in a given state (testing/OrderNotesTestPeer.h).
    friend struct BKOrderNotesTestPeer;

    // --- One order's life (BKOrder, BKOrderSighting) ---------------------------------------------------
    // Saves the note of an order of `kind` about to leave, in flight, under the registered customer and
    // now, on its own, and holds it for the screen that sends it. Nothing when it could not be saved or
    // there is no store: the order must then not leave, since the client could not tell of it after a
    // crash; `failure` then takes why (the store's error; NoStore without a store). `currency` is the
    // two-digit code of the amount's currency ("" when not known).
    std::optional<std::int64_t> noteOrderLeaving(std::string_view kind, const BKOrderParties& parties,
                                                 bool fromCard, std::string_view currency,
                                                 platform::Error& failure);
    // The order's outcome came: the note takes it, not yet seen. `trace` is the bank's trace of a booked
    // order, `refusal` its words refusing one. A note nobody holds is told by the main menu.
    // `whenStored` hears once, on the writer's thread, that the disk took it (tests).
    void settle(std::int64_t note, BKOrderState state, BKOrderCause cause, std::string_view trace,
                std::string_view refusal, std::function<void()> whenStored = {});
    // The note's order is in flight and the screen that sent it has gone: nobody waits for its outcome,
    // so a like order asks first until it comes, and the main menu tells it.
    void orderLeftItsScreen(std::int64_t note);
    // Nobody holds the notes for showing any more (what showed them went before she saw it, a lock came
    // over it): the main menu tells them when she is in.
    void release(const std::vector<std::int64_t>& notes);
    // She has seen how the orders of `notes` ended: a booked or not booked note goes, an unknown one is
    // marked seen.
    void markSeen(const std::vector<std::int64_t>& notes);
    // The note goes at once: a like order she chose to send after all took its place.
    void end(std::int64_t note, std::function<void()> whenStored = {});

    // Whether the registered customer may see `note`.
    bool isOfRegisteredCustomer(const BKOrderNote& note) const;
    // The notes the rows hold, as this run knows them (what it changed but the disk may not have taken
    // yet counts), oldest first; gone ones are left out.
    std::vector<BKOrderNote> notesWhere(std::optional<platform::Predicate> predicate);
    // A note as this run first reads it: one written before notes carried their customer is given the
    // owner of such notes.
    BKOrderNote known(BKOrderNote read);
    // The number registered when this run began (the owner of notes without their customer).
    const std::string& launchCustomer();
    // The run knows note `id` as `note` from now on, found by its amount; or no more, once it has gone.
    void know(std::int64_t id, BKOrderNote note);
    void forget(std::int64_t id);
    // Hands this run's changes of notes to the background writer, as ones that must land: for each note,
    // the columns it changes, as this run knows it, or its deletion when it has gone.
    struct Change {
        std::int64_t note;
        bool gone;
        std::vector<OrderNoteColumn> columns;
    };
    void write(const std::vector<Change>& changes, std::function<void()> whenStored = {});
    // Tells the listener, on a later turn, that there is an outcome to tell.
    void outcomeToTell();

    // What this run read or wrote of each note: its value, or nothing once it went.
    std::map<std::int64_t, std::optional<BKOrderNote>> known_;
    // The notes known_ holds, by their amount as a likeness reads it (BKOrderLikeness::amountOf): what a
    // like order looks up, rather than every note. Built as the run reads the notes, which the launch does
    // once, every one an earlier version wrote included.
    std::map<std::string, std::set<std::int64_t>, std::less<>> byAmount_;
    // Whether the run has read every note the store holds (the launch does), so that known_ is all there
    // is, but for notes deleted outside this class.
    bool readAll_ = false;
    std::optional<std::string> launchCustomer_;
    // The notes of orders this run sent, those whose screen has gone while they were in flight, and
    // those held for showing (by their screen or a telling).
    std::set<std::int64_t> sentHere_;
    std::set<std::int64_t> away_;
    std::set<std::int64_t> held_;
    std::function<void()> whenOutcomeToTell_;
};
