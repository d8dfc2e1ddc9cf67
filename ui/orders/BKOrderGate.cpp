#include "ui/orders/BKOrderGate.h"

#include "core/BKLocalization.h"
#include "core/orders/BKOrder.h"
#include "platform/view/AlertView.h"
#include "ui/orders/BKOrderTexts.h"

std::optional<BKSendResult> BKOrderGate::refusal() {
    if (isAsking())
        return BKSendResult::AwaitingAnswer;
    if (refuseSpentOrder())
        return BKSendResult::OrderAlreadySent;
    return std::nullopt;
}

BKSendResult BKOrderGate::send(BKService& order) {
    // An order the command base refuses (it names an account by a code two of hers share) is not asked
    // about: she is told why it cannot go instead.
    if (!order.namesSharedAccountCode() && askBeforeALikeOrder(order))
        return BKSendResult::AwaitingAnswer;
    lastOrder_ = order.shared_from_this();
    return order.sendData();
}

bool BKOrderGate::askBeforeALikeOrder(BKService& order) {
    const auto parties = order.statedOrderParties();
    auto* life = order.order();
    if (!parties || life == nullptr)
        return false;
    const auto earlier = life->likeEarlierOrder(*parties);
    if (!earlier)
        return false;
    question_ = platform::AlertView::create(
        BKLocalizedString("APPLICATION_UI_ATTENTION"), BKLikeOrderQuestion(*earlier, earlierOrderTrace_),
        nullptr, BKLocalizedString("APPLICATION_UI_NO"), {BKLocalizedString("APPLICATION_UI_YES")});
    const int yes = question_->firstOtherButtonIndex();
    question_->setCompletion([weakGate = weak_from_this(), order = order.shared_from_this(),
                              earlier = earlier->id, yes](int button) {
        const auto gate = weakGate.lock();
        if (!gate)
            return;
        gate->question_.reset();
        // Her Yes counts only for a screen she still sees: one that has gone closed the question as No.
        if (button != yes || !gate->screenIsThere_() || gate->refuseSpentOrder())
            return;
        gate->lastOrder_ = order;
        order->order()->replaceLikeOrder(earlier);
        (void)order->sendData();
    });
    question_->show();
    return true;
}

bool BKOrderGate::hasSentOrder() const {
    if (lastOrder_ == nullptr)
        return false;
    const BKOrderState state = lastOrder_->orderState();
    return state == BKOrderState::InFlight || state == BKOrderState::Booked || state == BKOrderState::Unknown;
}

bool BKOrderGate::sentOrderMayHaveReachedBank() const {
    return lastOrder_ != nullptr && lastOrder_->orderMayHaveReachedBank();
}

bool BKOrderGate::refuseSpentOrder() {
    if (!hasSentOrder())
        return false;
    platform::AlertView::create(
        BKLocalizedString("APPLICATION_UI_ATTENTION"),
        BKOrderAlreadySentText(lastOrder_->orderState(), lastOrder_->facts().ordersFromCard), nullptr,
        BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
    return true;
}

void BKOrderGate::screenGone() {
    // A question about a like order ends with its screen, as her No.
    if (const auto question = question_)
        question->dismissWithClickedButtonIndex(question->cancelButtonIndex(), false);
    // An order sent from here is hers to hear of when she is back.
    if (auto* life = lastOrder_ ? lastOrder_->order() : nullptr)
        life->screenGone();
}
