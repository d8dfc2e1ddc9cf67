#pragma once

#include "core/BKMoneyWay.h"
#include "core/orders/BKOrderNote.h"
#include "core/orders/BKOrderParties.h"
#include "core/orders/BKOrderState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
struct Error;
}

// One money order's life, from the command that sends it to the note the device keeps of it until the
// customer has seen how it ended (core/orders/BKOrderState.h): the one object that moves it along, and
// the only one that changes its note (BKOrderNotes). The command (BKService) keeps the transport and hands
// this object what the transport and the reply tell; a screen's gate asks it about like orders. Main
// thread only.
class BKOrder : public std::enable_shared_from_this<BKOrder> {
public:
    // An order of the command `kind` (its class name), paid from one of her cards or not; not sent yet.
    // `ways` tells how each command moves money, for the likeness of orders (the registry of commands);
    // it must outlive the order.
    static std::shared_ptr<BKOrder> create(std::string kind, bool fromCard, const BKMoneyWays& ways);
    BKOrder(const BKOrder&) = delete;
    BKOrder& operator=(const BKOrder&) = delete;

    BKOrderState state() const { return state_; }
    // Why it ended as it did; None while it has no outcome.
    BKOrderCause cause() const { return cause_; }
    // The note kept of it since it left; nothing before.
    std::optional<std::int64_t> note() const { return note_; }

    // --- Before it leaves -----------------------------------------------------------------------------
    // The note of an earlier order like this one between `parties` (the same money moved the same way,
    // BKOrderLikeness) that makes her asked first: booked or perhaps booked and not seen, perhaps booked
    // and seen within a day, or in flight with nobody waiting for it. Nothing when there is none.
    std::optional<BKOrderNote> likeEarlierOrder(const BKOrderParties& parties) const;
    // She chose to send it in place of the like order whose note is `earlier`. Once this order is booked,
    // or its own note stands for it as perhaps booked, the earlier note ends if it then says only that the
    // earlier order may have been booked (seen or not). An earlier order still in flight, booked or refused
    // keeps its note, and its outcome is told like any other (its screen, the main menu or the next launch)
    // until she has seen it, whichever of the two orders is answered first.
    void replaceLikeOrder(std::int64_t earlier) { replaced_ = earlier; }
    // The order is about to leave between `parties`: its note is saved on the device, in flight, the one
    // wait on the disk of an order. False when it could not be (the order must not leave): it is then not
    // booked, never having reached the bank, and `failure` (if given) takes why the note was not saved.
    bool leave(const BKOrderParties& parties, platform::Error* failure = nullptr);

    // --- Its outcome ----------------------------------------------------------------------------------
    // The outcome came: Booked (under the bank's `trace`), NotBooked (for `cause`; `refusal` the bank's
    // words when it refused it) or Unknown (for `cause`). The note takes it, not yet seen.
    void settle(BKOrderState state, BKOrderCause cause, std::string_view trace = {},
                std::string_view refusal = {});
    // Tells her the outcome: `tell` tells it to the screen that sent the order and answers whether one
    // heard it. An outcome that came while the application was in the background is told once it is in
    // the foreground again. What the screen then put in front of her is watched until she has seen it
    // (BKOrderSighting); an outcome nobody heard, or one that came when the screen had gone, is left for
    // the main menu to tell.
    void tellOutcome(std::function<bool()> tell);
    // The screen that sent it has gone (a lock, a new root, Back) before showing its outcome: the main
    // menu tells the outcome once she is in, and while it is in flight a like order asks first.
    void screenGone();

private:
    BKOrder(std::string kind, bool fromCard, const BKMoneyWays& ways)
        : kind_(std::move(kind)), fromCard_(fromCard), ways_(ways) {}
    // The outcome was told: watched from `mark` on when a screen heard it, else left for the main menu.
    void outcomeTold(bool heard, std::uint64_t mark);

    std::string kind_;
    bool fromCard_;
    const BKMoneyWays& ways_;
    BKOrderState state_ = BKOrderState::Unsent;
    BKOrderCause cause_ = BKOrderCause::None;
    std::optional<std::int64_t> note_;
    std::optional<std::int64_t> replaced_;
    // The screen that sent it went before showing its outcome; the screen showed its outcome.
    bool screenGone_ = false;
    bool shown_ = false;
    // While its outcome waits for the application to come to the foreground.
    std::shared_ptr<void> waitingForForeground_;
};
