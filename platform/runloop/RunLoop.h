#pragma once

#include "platform/runloop/Clock.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class Timer;

// The main run loop: the one place where the application's work runs. It holds a queue of ready
// work (blocks posted to the main queue, from any thread) and the scheduled timers, and runs them
// on the main thread, one at a time.
//
// With a real clock, run() waits for work and fires timers when they are due. With a virtual clock
// (tests), time moves only through advance():
// - runUntilIdle() runs ready work, including work that the running work posts, and never moves
//   time. Timers that are already due count as ready.
// - advance(d) fires everything due within d in due-time order (ties in scheduling order), moving
//   the clock to each due time before firing it; work scheduled during the advance takes part if
//   it falls due within d. At the end the clock stands at start + d.
// - Each of them runs at most stepCap() items; a runaway (a repeating timer of interval 0, work
//   that posts itself forever) stops the loop and reports to the runaway handler, which tests turn
//   into a failure.
class RunLoop {
public:
    using Work = std::function<void()>;

    // The main run loop, created on first use with a real clock; the first caller's thread becomes
    // the main thread.
    static RunLoop& main();
    // Replaces the main run loop with a fresh one on the calling thread (tests start each case
    // clean). Pending work and timers of the old loop are dropped.
    static void resetMain(std::shared_ptr<Clock> clock);

    explicit RunLoop(std::shared_ptr<Clock> clock);
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    Clock& clock() { return *clock_; }
    TimePoint now() const { return clock_->now(); }

    // Queues work to run on the main thread after the work already queued. Safe from any thread.
    void post(Work work);

    // Runs ready work; never moves time. Returns the number of items run.
    std::size_t runUntilIdle();
    // Virtual clock only: moves time forward by `d`, firing what falls due (see above).
    void advance(Duration d);
    // Real clock: runs until stop() is called. Blocks the calling (main) thread between items.
    void run();
    // Ends run() after the current item. Safe from any thread.
    void stop();
    // Blocks the calling (main) thread until work is posted or `realTimeout` of machine time has
    // passed, and says whether work is ready: for a driver of a virtual clock that waits for a peer
    // working in real time. Runs nothing.
    bool waitForWork(std::chrono::milliseconds realTimeout);

    std::size_t pendingTimerCount() const;
    // Delay from now to the earliest scheduled timer; nothing when no timer is scheduled.
    std::optional<Duration> delayToNextTimer() const;
    bool hasReadyWork() const;

    std::size_t stepCap() const { return stepCap_; }
    void setStepCap(std::size_t cap) { stepCap_ = cap; }
    // Told once per runaway, with a description. The default writes to the system log.
    void setRunawayHandler(std::function<void(const std::string&)> handler) {
        runawayHandler_ = std::move(handler);
    }

private:
    friend class Timer;
    struct Scheduled {
        std::shared_ptr<Timer> timer;
    };
    using TimerKey = std::pair<TimePoint, std::uint64_t>;

    void addTimer(const std::shared_ptr<Timer>& timer);
    void removeTimer(Timer& timer);
    bool runOneReady();
    // Fires the earliest timer when it is due at or before `limit`. Returns false when none is.
    bool fireNextTimerDueBy(TimePoint limit, bool moveClock);
    void reportRunaway(const std::string& what);

    std::shared_ptr<Clock> clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Work> ready_;
    std::map<TimerKey, std::shared_ptr<Timer>> timers_;
    std::uint64_t nextSequence_ = 0;
    bool stopRequested_ = false;
    std::size_t stepCap_ = 100'000;
    std::function<void(const std::string&)> runawayHandler_;
};

// Posts `work` to the main run loop after `delay` and returns the timer, which can be invalidated
// to cancel it. The timer keeps what `work` captures alive until it fires or is invalidated.
std::shared_ptr<Timer> performAfterDelay(Duration delay, RunLoop::Work work);

} // namespace platform
