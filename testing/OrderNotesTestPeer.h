#pragma once

#include "core/BKCurrencyWording.h"
#include "core/BKStoreChange.h"
#include "core/model/OrderNote.h"
#include "core/orders/BKOrderNotes.h"
#include "platform/foundation/Error.h"
#include "platform/store/ManagedObjectContext.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// What tests do to the notes of money orders that in the application only an order's own object and the
// watch of the screen do: set a note up in a given state without sending an order or showing a screen.
struct BKOrderNotesTestPeer {
    static std::optional<std::int64_t> noteOrderLeaving(std::string_view kind, const BKOrderParties& parties,
                                                        bool fromCard = false,
                                                        std::string_view currency = kRialCurrencyCode) {
        platform::Error failure;
        return BKOrderNotes::shared().noteOrderLeaving(kind, parties, fromCard, currency, failure);
    }
    static void settle(std::int64_t note, BKOrderState state, BKOrderCause cause, std::string_view trace = {},
                       std::string_view refusal = {}, std::function<void()> whenStored = {}) {
        BKOrderNotes::shared().settle(note, state, cause, trace, refusal, std::move(whenStored));
    }
    static void markSeen(const std::vector<std::int64_t>& notes) { BKOrderNotes::shared().markSeen(notes); }
    static void end(std::int64_t note, std::function<void()> whenStored = {}) {
        BKOrderNotes::shared().end(note, std::move(whenStored));
    }
    // How many notes the store in `context` holds, pending ones included.
    static std::size_t noteCount(platform::ManagedObjectContext& context) {
        platform::Error error;
        return context.countForFetchRequest({OrderNote::kEntityName, std::nullopt, {}, 0}, &error);
    }
    // Deletes every note from the store in `context`, behind the notes' back as a test starting afresh
    // does, and the run forgets them; what holds a note or listens for outcomes stays. False when the
    // store could not delete them.
    static bool deleteEveryNote(platform::ManagedObjectContext& context) {
        if (!BKDeleteEveryRowOnItsOwn(context, {OrderNote::kEntityName}))
            return false;
        auto& notes = BKOrderNotes::shared();
        notes.known_.clear();
        notes.byAmount_.clear();
        notes.readAll_ = false;
        return true;
    }
};
