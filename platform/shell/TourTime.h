#pragma once

#include "platform/runloop/Clock.h"

#include <functional>

namespace platform {

// The time of the headless tours. Without a display nobody watches the screen move, so the tour runs
// the application on a virtual clock that it moves itself: while nothing is under way with a peer,
// the clock jumps to the next timer, and a transition, a grid's delay or a "wait" costs no time of
// the machine's; while a network transfer is in flight, the clock follows the machine's, so that the
// bank's pace and the client's own time-outs are what they are on a device. Main thread only.

// Makes the main run loop a fresh one on a virtual clock whose calendar starts at the machine's date.
// Called before the application launches.
void useTourTime();

// Lets the application run for `d` of its time, or until it ends.
void runTourFor(Duration d);

// Runs the application until `done` holds, at most `limit` of its time; whether it held.
bool runTourUntil(Duration limit, const std::function<bool()>& done);

// Runs the application until it is at rest: no work ready, no transfer in flight, no animation on
// its way and no timer due within half a second (a transition's end, a field taking the focus); at
// most `limit` of its time. Whether it came to
// rest (the application ending counts as rest).
bool settleTour(Duration limit);

} // namespace platform
