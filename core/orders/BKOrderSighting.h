#pragma once

#include <cstdint>
#include <vector>

// How long what tells her of an order's outcome (its receipt, its result's alert, the main menu's
// telling) must have stood on screen, with the application in the foreground, before she counts as
// having seen it: longer than a push or an alert takes to come to rest.
inline constexpr double kBKOutcomeSeenAfterSeconds = 1.0;

// Watches what is on screen now about the outcomes of the orders of `notes` (BKOrderNotes). Once it has
// stood for kBKOutcomeSeenAfterSeconds with the application in the foreground all along, under the same
// root of the main window and with no alert waiting behind another, the notes are marked seen
// (BKOrderNotes::markSeen). Time in the background does not count: the watch starts again when the
// application is back. When the root changes first (a lock, a login, a flip), what she was shown went
// unseen and the notes are released, for the main menu to tell (BKOrderNotes::release). Main thread only.
void BKWatchOutcomesShown(std::vector<std::int64_t> notes);
