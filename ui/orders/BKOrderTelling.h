#pragma once

// Tells the registered customer what became of her money orders whose end she has not seen, from the
// store (BKOrderNotes::takeOutcomesToTell), whether it came in this run after the order's screen had
// gone or before the process ended: one alert for the orders booked, one for those not booked and one
// for those that may have been booked, each naming the first few and counting the rest. Each alert is
// then watched until she has seen it (BKOrderSighting), for the notes it names alone. Nothing when there
// is nothing to tell. The main menu calls it, where every road into the application ends.
void BKTellOrderOutcomes();
