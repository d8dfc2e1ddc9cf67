#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class AlertPanel;
}

// How long what tells her of an order's outcome (its receipt, its result's alert, the main menu's
// telling) must have stood in front of her, with the application in the foreground, before she counts as
// having seen it: longer than a push or an alert takes to come to rest.
inline constexpr double kBKOutcomeSeenAfterSeconds = 1.0;

// The watch of what tells her of outcomes, until she has seen it. Main thread only.
//
// What tells her of the outcomes of `notes` is named when the watch starts: an alert of their own, or
// what came in front of her after a mark (the alerts put up since, or, when none was, the screen in
// front then: the receipt, or the screen that showed the outcome in place). She has seen them once it has
// stood in front of her (platform::Front) for kBKOutcomeSeenAfterSeconds without a break, from when it
// came to the front and not before the watch began, with the main window's root unchanged, or once she
// has tapped a button of one of those alerts: their notes are then marked seen (BKOrderNotes). Anything
// that comes in front of it (a pushed or presented screen, a popover, another alert) or the background
// stops the count, and the second starts again when it is back in front. When the root changes first (a
// lock, a login, a flip), or what tells her goes before she saw it (its screen leaves, its alert is
// dismissed or withdrawn), the notes are released for the main menu to tell.
class BKOrderSighting {
public:
    // A mark of what is in front of her now.
    static std::uint64_t mark();
    // Watches what came in front of her after `mark` about the outcomes of `notes`.
    static void watch(std::vector<std::int64_t> notes, std::uint64_t mark);
    // Watches `alert`, put up to tell the outcomes of `notes` and no others.
    static void watchAlert(std::vector<std::int64_t> notes,
                           const std::shared_ptr<platform::AlertPanel>& alert);

private:
    class Watch;
    static void seen(const std::vector<std::int64_t>& notes);
    static void unseen(const std::vector<std::int64_t>& notes);
};
