#include "platform/shell/TourTime.h"

#include "platform/net/TransfersInFlight.h"
#include "platform/runloop/RunLoop.h"
#include "platform/view/Application.h"
#include "platform/view/RunningAnimations.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace platform {

namespace {

// One frame of a screen drawn 60 times a second.
constexpr Duration kFrame = std::chrono::nanoseconds(1'000'000'000 / 60);
// Transitions (a push, a modal screen, an alert rising) end on a timer rather than as animations of
// views, and a screen may take its focus a moment after it appeared: a timer due this soon is part
// of what the last step started. Longer delays (a tile grid's pause before its push) are waited for
// by the steps that wait for their outcome.
constexpr Duration kMoment = std::chrono::milliseconds(500);
// How long the main thread sleeps at most for a peer before it looks again.
constexpr std::chrono::milliseconds kPeerPoll{10};

bool ended() {
    return Application::shared().state() == Application::State::Terminated;
}

// Runs what is ready, then moves the clock towards `end`: to the next timer or to `end` when no peer
// works, and by the machine's own time spent waiting for one when one does.
void step(TimePoint end) {
    auto& loop = RunLoop::main();
    loop.runUntilIdle();
    if (ended() || loop.now() >= end)
        return;
    if (transfersInFlight() > 0) {
        const auto before = std::chrono::steady_clock::now();
        loop.waitForWork(kPeerPoll);
        const Duration spent = std::chrono::steady_clock::now() - before;
        loop.advance(std::min(spent, end - loop.now()));
        return;
    }
    Duration move = end - loop.now();
    if (const auto next = loop.delayToNextTimer())
        move = std::min(move, *next);
    loop.advance(move);
}

bool atRest() {
    auto& loop = RunLoop::main();
    if (loop.hasReadyWork() || transfersInFlight() > 0 || anyAnimationRunning())
        return false;
    const auto next = loop.delayToNextTimer();
    return !next || *next > kMoment;
}

} // namespace

void useTourTime() {
    RunLoop::resetMain(std::make_shared<VirtualClock>(RealClock().wallNow()));
}

void runTourFor(Duration d) {
    const TimePoint end = RunLoop::main().now() + d;
    while (!ended() && RunLoop::main().now() < end)
        step(end);
    RunLoop::main().runUntilIdle();
}

bool runTourUntil(Duration limit, const std::function<bool()>& done) {
    const TimePoint end = RunLoop::main().now() + limit;
    for (;;) {
        RunLoop::main().runUntilIdle();
        if (done())
            return true;
        if (ended() || RunLoop::main().now() >= end)
            return false;
        // A frame at a time, so that what `done` waits for is seen in the frame it shows up.
        step(std::min(end, RunLoop::main().now() + kFrame));
    }
}

bool settleTour(Duration limit) {
    return runTourUntil(limit, [] { return ended() || atRest(); });
}

} // namespace platform
