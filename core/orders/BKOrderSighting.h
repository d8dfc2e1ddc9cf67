#pragma once

#include <cstdint>
#include <vector>

// How long what tells her of an order's outcome (its receipt, its result's alert, the main menu's
// telling) must have stood in front of her, with the application in the foreground, before she counts as
// having seen it: longer than a push or an alert takes to come to rest.
inline constexpr double kBKOutcomeSeenAfterSeconds = 1.0;

// The watch of what tells her of outcomes, until she has seen it. Main thread only.
//
// What tells her is what came in front of her after a mark: the alerts put up since it, or, when none
// was, the screen on top of the main window. She has seen the outcomes of `notes` once one of them has
// stood in front of her for kBKOutcomeSeenAfterSeconds, counted from when it came to the front, with the
// application in the foreground all along and the main window's root unchanged, or once she has tapped a
// button of one of those alerts: their notes are then marked seen (BKOrderNotes). Time behind another
// alert or screen, or in the background, does not count, and the second starts again when it is in front
// once more. When the root changes first (a lock, a login, a flip), or what tells her goes before she saw
// it (its screen leaves, the app closes its alerts), the notes are released for the main menu to tell.
class BKOrderSighting {
public:
    // A mark of what is in front of her now.
    static std::uint64_t mark();
    // Watches what came in front of her after `mark` about the outcomes of `notes`.
    static void watch(std::vector<std::int64_t> notes, std::uint64_t mark);

private:
    class Watch;
    static void seen(const std::vector<std::int64_t>& notes);
    static void unseen(const std::vector<std::int64_t>& notes);
};
