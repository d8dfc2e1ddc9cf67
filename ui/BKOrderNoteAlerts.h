#pragma once

#include <string>
#include <string_view>

class OrderNote;

// The customer's words for the notes of money orders (core/BKOrderNotes.h).

// The question asked before an order like `note`'s, whose outcome is unknown, is sent: when it was
// sent and, when the bank's inquiry marked the order as made before, under which trace. Its buttons
// are "APPLICATION_UI_NO" (0, the cancel button) and "APPLICATION_UI_YES".
std::string BKLikeOrderQuestion(const OrderNote& note, std::string_view earlierTrace);

// Tells, in one alert, of the orders an earlier run left in flight (BKOrderNotes::takeOrdersLeftInFlight):
// each may have been booked. Nothing when there are none; once a run. Called when the customer is in.
void BKTellOrdersLeftInFlight();
