#pragma once

#include "core/orders/BKOrderParties.h"
#include "core/orders/BKOrderState.h"
#include "platform/foundation/Date.h"
#include "platform/runloop/Clock.h"

#include <cstdint>
#include <string>

class OrderNote;

// What the device knows of one money order, as its note holds it (core/model/OrderNote.h): a value the
// rules and the customer's words read, never a row that changes under them.
struct BKOrderNote {
    // The row's identity in the store; never reused.
    std::int64_t id = 0;
    // The command's class name.
    std::string kind;
    BKOrderParties parties;
    // The registered mobile number the order was sent under; "" for a note written before notes carried
    // their customer.
    std::string customer;
    BKOrderState state = BKOrderState::InFlight;
    BKOrderCause cause = BKOrderCause::None;
    // The trace the bank gave a booked order; "" when its reply named none.
    std::string trace;
    // The bank's words refusing an order it did not book.
    std::string refusal;
    // Paid from a card: the card's balance shows whether it was booked.
    bool fromCard = false;
    // The two-digit code of the amount's currency (kRialCurrencyCode for the rial).
    std::string currency;
    // The wall clock when it left (shown to her; it may have been wrong), and the device's own time then
    // (what its age counts from).
    platform::Date sentAt;
    platform::DeviceMoment sentOn;

    // The note as the row holds it. A state or cause a damaged file holds reads as Unknown, perhaps
    // booked: she hears of it.
    static BKOrderNote of(const OrderNote& row);
};

// How long a note of an unknown outcome makes a like order ask first: a day of the device's own time.
inline constexpr platform::Duration kBKLikeOrderWindow = std::chrono::hours(24);

// Whether less than kBKLikeOrderWindow has passed on the device since `note` left, as far as the device
// can tell at `now`: exactly within one start of the device, and at least the time since the device
// started when the note left before it (or when an older client kept no device time). The wall clock,
// which may have been wrong at either end, is never asked.
bool BKIsOrderNoteYoung(const BKOrderNote& note, const platform::DeviceMoment& now);
