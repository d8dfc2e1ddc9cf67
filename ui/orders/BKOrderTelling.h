#pragma once

// Tells the registered customer what became of her money orders whose end she has not seen, from the
// store (BKOrderNotes::takeOutcomesToTell), whether it came in this run after the order's screen had
// gone or before the process ended: one alert for each order booked or not booked, and one for all
// that may have been booked. What it shows is then watched until she has seen it (BKWatchOutcomesShown).
// Nothing when there is nothing to tell. The main menu calls it, where every road into the application
// ends.
void BKTellOrderOutcomes();
