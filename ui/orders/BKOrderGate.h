#pragma once

#include "core/BKService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class AlertView;
}

// The money-order side of one screen (its screen frame holds it): a screen sends at most one order, and
// an order like one that may have been booked waits for the customer's word. Main thread only.
//
// Once the screen's order is in flight, booked, or perhaps booked (BKOrderState), a further order is
// refused with an alert saying so; an order the bank did not book leaves the screen free to send a
// corrected one. An order like one whose note says it was booked and she has not seen it yet, or that
// it may have been booked (BKOrder::likeEarlierOrder: the same money moved the same way, from any screen
// or an earlier run), is not sent at once: she is asked, and her No sends nothing. Her Yes sends it,
// while the screen is still there, in place of the earlier one (BKOrder::replaceLikeOrder). The question
// ends with its screen, as her No.
class BKOrderGate : public std::enable_shared_from_this<BKOrderGate> {
public:
    // `screenIsThere` tells whether the screen is still in the window, for an answer that comes later.
    explicit BKOrderGate(std::function<bool()> screenIsThere) : screenIsThere_(std::move(screenIsThere)) {}

    // Why the screen may send no order now: she is being asked about a like order (AwaitingAnswer), or
    // its order went already (OrderAlreadySent, after the alert saying so); nothing when it may. Asked
    // before the typed values are screened, so that she is not asked to correct a spent order.
    std::optional<BKSendResult> refusal();
    // Sends `order` (the screen's command, its typed values screened, the gate's refusal asked), or asks
    // her first when a like order may have been booked (AwaitingAnswer); otherwise what
    // BKService::sendData answers. An order that names an account by a code two of hers share is not
    // asked about: sendData refuses it (SharedAccountCode).
    BKSendResult send(BKService& order);
    // While she is asked about a like order, further orders wait for her answer.
    bool isAsking() const { return question_ != nullptr; }
    // True once this screen has sent an order that is in flight, booked or perhaps booked: it will send
    // no other.
    bool hasSentOrder() const;
    // True while the screen's order is in flight and may already have reached the bank.
    bool sentOrderMayHaveReachedBank() const;
    // When hasSentOrder, shows the "already sent" alert (the one of an unknown outcome names where to
    // look) and answers true. A send row asks it before its checks, so that she is not asked to correct
    // a spent order.
    bool refuseSpentOrder();
    // The trace the bank's inquiry named for an earlier like order ("" for none): the question names it.
    void setEarlierOrderTrace(std::string trace) { earlierOrderTrace_ = std::move(trace); }
    // The screen has gone: the question closes as her No, and the order's outcome is left to the main
    // menu to tell (BKOrder::screenGone).
    void screenGone();

private:
    // Asks before `order` when a like order may have been booked; false when there is none.
    bool askBeforeALikeOrder(BKService& order);

    std::function<bool()> screenIsThere_;
    // The last order this screen sent, kept for its outcome.
    std::shared_ptr<BKService> lastOrder_;
    std::shared_ptr<platform::AlertView> question_;
    std::string earlierOrderTrace_;
};
