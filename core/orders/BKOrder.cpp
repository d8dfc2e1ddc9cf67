#include "core/orders/BKOrder.h"

#include "core/orders/BKOrderLikeness.h"
#include "core/orders/BKOrderNotes.h"
#include "core/orders/BKOrderSighting.h"
#include "platform/foundation/Error.h"
#include "platform/foundation/Log.h"
#include "platform/view/Application.h"

#include <utility>

std::shared_ptr<BKOrder> BKOrder::create(std::string kind, bool fromCard, const BKMoneyWays& ways) {
    return std::shared_ptr<BKOrder>(new BKOrder(std::move(kind), fromCard, ways));
}

std::optional<BKOrderNote> BKOrder::likeEarlierOrder(const BKOrderParties& parties) const {
    const BKOrderSources sources(ways_);
    return BKOrderNotes::shared().likeOrder(BKOrderLikeness::of(kind_, parties, fromCard_, sources), sources);
}

bool BKOrder::leave(const BKOrderParties& parties, platform::Error* failure) {
    const BKOrderSources sources(ways_);
    const auto like = BKOrderLikeness::of(kind_, parties, fromCard_, sources);
    platform::Error notSaved;
    note_ = BKOrderNotes::shared().noteOrderLeaving(kind_, parties, fromCard_, like.currency, notSaved);
    if (failure)
        *failure = notSaved;
    if (!note_) {
        state_ = BKOrderState::NotBooked;
        cause_ = BKOrderCause::NeverReached;
        return false;
    }
    state_ = BKOrderState::InFlight;
    return true;
}

void BKOrder::settle(BKOrderState state, BKOrderCause cause, std::string_view trace,
                     std::string_view refusal) {
    if (state_ != BKOrderState::InFlight)
        return;
    state_ = state;
    cause_ = cause;
    if (state == BKOrderState::Unknown)
        platform::log("the outcome of an order of " + kind_ + " is unknown");
    if (!note_)
        return;
    auto& notes = BKOrderNotes::shared();
    notes.settle(*note_, state, cause, state == BKOrderState::Booked ? trace : std::string_view(),
                 state == BKOrderState::NotBooked ? refusal : std::string_view());
    // The like order she chose to send after all takes the earlier one's place once it is booked, or once
    // its own note stands for it as perhaps booked, but only where the earlier note says no more than that
    // it may have been booked, which her Yes answered. An earlier order in flight, booked or refused keeps
    // its note: that outcome is news to her, told as any other until she has seen it.
    if (replaced_ && (state == BKOrderState::Booked || state == BKOrderState::Unknown)) {
        const auto earlier = notes.note(*std::exchange(replaced_, std::nullopt));
        if (earlier &&
            (earlier->state == BKOrderState::Unknown || earlier->state == BKOrderState::UnknownSeen))
            notes.end(earlier->id);
    }
}

void BKOrder::tellOutcome(std::function<bool()> tell) {
    // Nobody sees a screen in the background: what the screen would show goes up when she is back,
    // unless the lock has taken its place by then.
    waitingForForeground_ =
        platform::Application::shared().whenInForeground([self = shared_from_this(), tell = std::move(tell)] {
            self->waitingForForeground_.reset();
            const auto mark = BKOrderSighting::mark();
            self->outcomeTold(tell(), mark);
        });
}

void BKOrder::outcomeTold(bool heard, std::uint64_t mark) {
    if (!note_ || state_ == BKOrderState::InFlight || state_ == BKOrderState::Unsent)
        return;
    if (heard && !screenGone_) {
        shown_ = true;
        BKOrderSighting::watch({*note_}, mark);
    } else {
        BKOrderNotes::shared().release({*note_});
    }
}

void BKOrder::screenGone() {
    // Once its screen has shown the outcome, the watch of what it showed decides.
    if (!note_ || screenGone_ || shown_)
        return;
    screenGone_ = true;
    BKOrderNotes::shared().orderLeftItsScreen(*note_);
}
