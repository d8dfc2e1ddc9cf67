#pragma once

#include "core/BKOrderParties.h"
#include "platform/foundation/Date.h"

#include <memory>
#include <string_view>
#include <vector>

class OrderNote;

// The notes the client keeps of its money orders (OrderNote rows of the application's store
// context), so that an order whose outcome it never learnt is neither forgotten nor silently sent
// again. BKService writes a note before an order leaves and settles it with the outcome; the screen
// frame asks before a like order; the first login of a run tells of orders an earlier run left in
// flight. Main thread only.
class BKOrderNotes {
public:
    // How long a note of an unknown outcome makes a like order ask first, in wall-clock seconds.
    static constexpr double kLikeOrderWindowSeconds = 24 * 60 * 60;

    static BKOrderNotes& shared();
    // Forgets the shared instance, as a new process would (tests).
    static void resetShared();

    // Writes the note of an order of `kind` about to leave, in flight, and saves it on its own. Null
    // when it could not be saved (or there is no store): the order must then not leave, since the
    // client could not tell of it after a crash.
    static std::shared_ptr<OrderNote> noteOrderLeaving(std::string_view kind, const BKOrderParties& parties,
                                                       platform::Date now);
    // The bank answered, or the order never left: the note goes. A deletion that cannot be saved
    // leaves it in flight, as a crash would.
    static void forget(const std::shared_ptr<OrderNote>& note);
    // No readable answer came: the note stays, marked unknown.
    static void markUnknown(const std::shared_ptr<OrderNote>& note);
    // The newest note of an unknown outcome of an order of the same kind, source, destination and
    // amount, sent less than kLikeOrderWindowSeconds before `now`; null when there is none.
    static std::shared_ptr<OrderNote> unknownLike(std::string_view kind, const BKOrderParties& parties,
                                                  platform::Date now);

    // At launch, before this run sent anything: remembers the notes an earlier run left in flight.
    void lookForOrdersLeftInFlight();
    // Those notes, oldest first, now marked unknown; handed out once (the first login of the run).
    std::vector<std::shared_ptr<OrderNote>> takeOrdersLeftInFlight();

private:
    std::vector<std::shared_ptr<OrderNote>> leftInFlight_;
};
