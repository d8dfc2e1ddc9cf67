#pragma once

#include "core/BKOrderParties.h"
#include "platform/foundation/Date.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class OrderNote;

// The notes the client keeps of its money orders (OrderNote rows of the application's store
// context), so that an order whose outcome it never learnt is neither forgotten nor silently sent
// again. BKService writes a note before an order leaves and settles it with the outcome; the screen
// frame asks before a like order; the customer is told of orders an earlier run left in flight, and of
// outcomes that came after their screen had gone, once she is in. Main thread only.
//
// A note belongs to the customer it was sent under (the registered mobile number): no other customer
// is asked about it or told of it, and the registration of another customer deletes it.
//
// A note is saved before its order leaves: that is the one wait on the disk an order makes on the main
// thread. Everything after it (its end, its marks, the deletions) goes through the store's background
// writer, and what this run learnt of a note is kept in memory at once: a note whose change the disk
// has not taken yet (a full disk: the writer keeps it and writes it when there is room) counts for
// the run as this run left it.
class BKOrderNotes {
public:
    // How long a note of an unknown outcome makes a like order ask first, in wall-clock seconds. A note
    // stamped later than now (the clock was set back) counts as younger than that.
    static constexpr double kLikeOrderWindowSeconds = 24 * 60 * 60;

    static BKOrderNotes& shared();
    // Forgets the shared instance, as a new process would (tests).
    static void resetShared();

    // Writes the note of an order of `kind` about to leave, in flight, under the registered customer,
    // and saves it on its own. Null when it could not be saved (or there is no store): the order must
    // then not leave, since the client could not tell of it after a crash.
    static std::shared_ptr<OrderNote> noteOrderLeaving(std::string_view kind, const BKOrderParties& parties,
                                                       platform::Date now);
    // The bank answered, the order never left, or the customer sent a like order again: the note
    // goes. `whenStored` hears once, on the writer's thread, whether the disk took it.
    static void forget(const std::shared_ptr<OrderNote>& note,
                       std::function<void(bool stored)> whenStored = {});
    // No readable answer came: the note stays, marked unknown. `whenStored` as for forget.
    static void markUnknown(const std::shared_ptr<OrderNote>& note,
                            std::function<void(bool stored)> whenStored = {});
    // The newest note of the registered customer of an order of the same kind, source, destination and
    // amount that may have been booked without the client knowing (Known::Unknown), sent less than
    // kLikeOrderWindowSeconds before `now`; null when there is none.
    static std::shared_ptr<OrderNote> unknownLike(std::string_view kind, const BKOrderParties& parties,
                                                  platform::Date now);

    // At launch, before this run sent anything: marks every note an earlier run left in flight as left
    // in flight and deletes the unknown notes past the like-order window (they were told before), in one
    // write; remembers the ones left in flight and not yet told, oldest first.
    void lookForOrdersLeftInFlight();
    // Those of the registered customer, oldest first, handed out once a run to be told: they are then
    // marked unknown, in one write.
    std::vector<std::shared_ptr<OrderNote>> takeOrdersLeftInFlight();

    // A customer registered on this device: the notes of every other customer go.
    static void keepOnlyNotesOf(const std::string& customer);
    // The registered customer's mobile number changed from `from` to `to`: her notes follow her.
    static void moveNotesOfCustomer(const std::string& from, const std::string& to);

    // Whether the registered customer may see `note`.
    bool isOfRegisteredCustomer(const OrderNote& note) const;
    // What this run knows of the note's order: ended (Gone); in flight from a screen that still waits
    // for its outcome (InFlightHere); or perhaps booked without the client knowing (Unknown: its
    // outcome is unknown, an earlier run left it in flight, or its screen has gone).
    enum class Known { Gone, InFlightHere, Unknown };
    Known known(const OrderNote& note) const;

    // The screen that sent the note's order has gone while the order was in flight: until its outcome
    // comes, a like order asks first.
    void orderLeftItsScreen(const OrderNote& note);
    // The outcome of an order whose screen had gone, to be told when the customer is in.
    struct OutcomeAway {
        enum class Ending { Booked, NotBooked, Unknown };
        // The note as it was sent (its values stay when it is deleted).
        std::shared_ptr<OrderNote> note;
        Ending ending = Ending::Unknown;
        // The trace the bank gave a booked order, "" when its reply names none.
        std::string trace;
        // The bank's worded refusal of an order it did not book; "" when the order never reached it.
        std::string refusal;
    };
    void tellOutcomeLater(OutcomeAway outcome);
    // The outcomes of the registered customer's orders still to be told, in the order they came; handed
    // out once.
    std::vector<OutcomeAway> takeOutcomesAway();
    // Called each time an outcome is kept to be told (the main menu tells it at once when the customer
    // is in).
    void setWhenOutcomeAway(std::function<void()> listener) { whenOutcomeAway_ = std::move(listener); }

private:
    void remember(const OrderNote& note, Known state);
    // Marks `notes` unknown in one save, and in memory whatever becomes of the save.
    void markAllUnknown(const std::vector<std::shared_ptr<OrderNote>>& notes);

    std::vector<std::shared_ptr<OrderNote>> leftInFlight_;
    // By row identity (never reused): the notes this run ended or marked, the notes it sent, and those
    // of its orders whose screen has gone.
    std::map<std::int64_t, Known> learnt_;
    std::set<std::int64_t> sentHere_;
    std::set<std::int64_t> away_;
    std::vector<OutcomeAway> outcomesAway_;
    std::function<void()> whenOutcomeAway_;
    // Numbers the registered customer had before, whose notes are hers though still stored under them.
    std::vector<std::string> formerNumbers_;
};
