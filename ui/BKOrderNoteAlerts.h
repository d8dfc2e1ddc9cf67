#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BKOrderNotes.h"

class OrderNote;

// The customer's words for the notes of money orders (core/BKOrderNotes.h). A note is read back from
// the store, so its texts are shown cut to a few dozen characters and with broken bytes replaced; its
// time shows the day too when it was not sent today (in the Persian calendar in Persian).

// The question asked before an order like `note`'s, whose outcome is unknown, is sent: when it was
// sent and, when the bank's inquiry marked the order as made before, under which trace. Its buttons
// are "APPLICATION_UI_NO" (0, the cancel button) and "APPLICATION_UI_YES".
std::string BKLikeOrderQuestion(const OrderNote& note, std::string_view earlierTrace);

// The text telling of orders an earlier run left in flight, oldest first: each may have been booked.
// It names the first few and counts the rest.
std::string BKOrdersLeftInFlightText(const std::vector<std::shared_ptr<OrderNote>>& left);

// Tells, in one alert, of the orders an earlier run left in flight under the registered customer
// (BKOrderNotes::takeOrdersLeftInFlight). Nothing when there are none; once a run. Called when the
// customer is in.
void BKTellOrdersLeftInFlight();

// The text telling of an order whose outcome came after its screen had gone: booked (with the bank's
// trace when its reply named one), not booked (with the bank's refusal, or as never having reached the
// bank), or perhaps booked.
std::string BKOrderOutcomeAwayText(const BKOrderNotes::OutcomeAway& outcome);

// Tells of each outcome that came after its order's screen had gone (BKOrderNotes::takeOutcomesAway),
// one alert per order. Called when the customer is in.
void BKTellOrderOutcomesAway();
