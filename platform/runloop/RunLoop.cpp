/*
 * Keeps the single main run loop in a static slot behind a mutex, along with the id of the thread
 * that isMainThread compares against. Each loop holds ready work in a deque under mutex_, since
 * posts come from any thread. Timers live in a map keyed by due time and sequence, so begin() is
 * the earliest, with ties in scheduling order. runUntilIdle, advance and run each run a ready item
 * before they look at timers. Timer reaches addTimer, removeTimer and the timer map through
 * friendship.
 */
#include "platform/runloop/RunLoop.h"

#include "platform/foundation/Log.h"
#include "platform/runloop/Timer.h"

#include <atomic>
#include <thread>

namespace platform {

namespace {

std::unique_ptr<RunLoop>& mainLoopSlot() {
    static std::unique_ptr<RunLoop> loop;
    return loop;
}

std::mutex& mainLoopMutex() {
    static std::mutex m;
    return m;
}

std::atomic<std::thread::id>& mainThreadId() {
    static std::atomic<std::thread::id> id{};
    return id;
}

} // namespace

bool isMainThread() {
    // Before any main() call the stored id is the default one, which matches no running thread, so
    // this is false.
    return mainThreadId().load() == std::this_thread::get_id();
}

void assertMainThread(const char* who) {
#ifndef NDEBUG
    if (!isMainThread()) {
        log(std::string("main-thread violation: ") + who + " used off the main thread");
        std::abort();
    }
#else
    (void)who;
#endif
}

RunLoop& RunLoop::main() {
    std::lock_guard lock(mainLoopMutex());
    auto& slot = mainLoopSlot();
    // Only the first call creates a loop and claims the calling thread; later calls from any
    // thread just return it.
    if (!slot) {
        slot = std::make_unique<RunLoop>(std::make_shared<RealClock>());
        mainThreadId().store(std::this_thread::get_id());
    }
    return *slot;
}

void RunLoop::resetMain(std::shared_ptr<Clock> clock) {
    std::unique_ptr<RunLoop> old;
    {
        std::lock_guard lock(mainLoopMutex());
        old = std::move(mainLoopSlot());
        // The new loop is installed before the old one dies, so a destructor that calls main()
        // finds the new loop rather than making one.
        mainLoopSlot() = std::make_unique<RunLoop>(std::move(clock));
        mainThreadId().store(std::this_thread::get_id());
    }
    // The old loop (and what its work captured) goes away outside the lock: destructors of
    // captured objects may reach RunLoop::main().
    old.reset();
}

RunLoop::RunLoop(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

RunLoop::~RunLoop() {
    // Timers may outlive the loop in someone's hands; cut them loose so invalidate() stays safe.
    auto timers = std::move(timers_);
    // Detached timers see a null loop and scheduled_ false, so a later invalidate() does not touch
    // this loop.
    for (auto& [key, timer] : timers) {
        timer->scheduled_ = false;
        timer->loop_ = nullptr;
    }
    std::deque<Work> ready;
    {
        std::lock_guard lock(mutex_);
        // Ready work is moved out under the lock and destroyed when the destructor ends, outside
        // it.
        ready.swap(ready_);
    }
}

void RunLoop::post(Work work) {
    {
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(work));
    }
    wake_.notify_one();
}

bool RunLoop::hasReadyWork() const {
    std::lock_guard lock(mutex_);
    return !ready_.empty();
}

bool RunLoop::runOneReady() {
    Work work;
    {
        std::lock_guard lock(mutex_);
        if (ready_.empty())
            return false;
        work = std::move(ready_.front());
        ready_.pop_front();
    }
    work();
    return true;
}

void RunLoop::addTimer(const std::shared_ptr<Timer>& timer) {
    // The sequence makes keys unique when due times match. A repeating timer gets a fresh sequence
    // on each reschedule, so it follows others due at the same time.
    timer->sequence_ = nextSequence_++;
    timer->scheduled_ = true;
    // removeTimer rebuilds this key from due_ and sequence_, so these must not change while the
    // timer is scheduled.
    timers_.emplace(TimerKey{timer->due_, timer->sequence_}, timer);
}

void RunLoop::removeTimer(Timer& timer) {
    if (!timer.scheduled_)
        return;
    timer.scheduled_ = false;
    // Erase last: the map entry may hold the last reference to the timer.
    auto node = timers_.extract(TimerKey{timer.due_, timer.sequence_});
}

bool RunLoop::fireNextTimerDueBy(TimePoint limit, bool moveClock) {
    if (timers_.empty())
        return false;
    auto first = timers_.begin();
    // The key's first member is the due time.
    if (first->first.first > limit)
        return false;
    std::shared_ptr<Timer> timer = first->second;
    // The timer leaves the map before it fires, so its block may invalidate it or be rescheduled;
    // the local shared_ptr keeps it alive.
    timers_.erase(first);
    timer->scheduled_ = false;
    if (moveClock) {
        // Only advance moves the clock, so the block sees now() equal to its own due time.
        if (auto* virtualClock = dynamic_cast<VirtualClock*>(clock_.get()))
            virtualClock->moveTo(timer->due_);
    }
    timer->fire();
    return true;
}

std::size_t RunLoop::runUntilIdle() {
    std::size_t steps = 0;
    for (;;) {
        // The cap counts ready work and timers alike and is checked before each item.
        if (steps >= stepCap_) {
            reportRunaway("runUntilIdle ran " + std::to_string(steps) + " items without becoming idle");
            return steps;
        }
        if (runOneReady()) {
            ++steps;
            continue;
        }
        // Timers due by the current time fire without moving it, so a repeating timer of interval
        // 0 fires every step until the cap.
        if (fireNextTimerDueBy(clock_->now(), false)) {
            ++steps;
            continue;
        }
        return steps;
    }
}

void RunLoop::advance(Duration d) {
    auto* virtualClock = dynamic_cast<VirtualClock*>(clock_.get());
    if (!virtualClock) {
        log("RunLoop::advance is only for a virtual clock");
        return;
    }
    // The target is fixed at the start. With now at 10s and d of 5s, work that schedules a timer
    // at 12s with a 2s delay gets it fired at 14s. One with a 4s delay is due at 16s and stays
    // pending while the clock ends at 15s.
    const TimePoint target = clock_->now() + d;
    std::size_t steps = 0;
    for (;;) {
        if (steps >= stepCap_) {
            reportRunaway("advance ran " + std::to_string(steps) + " items before reaching its end");
            return;
        }
        // Ready work drains before each timer, so work a timer posts runs before the next timer
        // fires.
        if (runOneReady() || fireNextTimerDueBy(target, true)) {
            ++steps;
            continue;
        }
        break;
    }
    // After a runaway the function returns early, so the clock stays at the last due time reached
    // instead of reaching the target.
    virtualClock->moveTo(target);
}

void RunLoop::run() {
    {
        std::lock_guard lock(mutex_);
        // A stop() made before run() is cleared here; only one made during the run ends it.
        stopRequested_ = false;
    }
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopRequested_)
                return;
        }
        if (runOneReady() || fireNextTimerDueBy(clock_->now(), false))
            continue;
        std::unique_lock lock(mutex_);
        // These are checked again under the lock, so a post or stop between the unlocked attempt
        // and the wait is not slept through.
        if (!ready_.empty() || stopRequested_)
            continue;
        // Without timers it sleeps until a post or stop. Otherwise it sleeps until the earliest
        // due time, and a span already past returns at once.
        if (timers_.empty())
            wake_.wait(lock);
        else
            // A wait for a span, not until a time: the condition variable counts on another clock.
            wake_.wait_for(lock, timers_.begin()->first.first - clock_->now());
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_one();
}

bool RunLoop::waitForWork(std::chrono::milliseconds realTimeout) {
    std::unique_lock lock(mutex_);
    // Only posted work wakes this wait; a stop or a due timer does not. The result is whether work
    // was ready at the end.
    return wake_.wait_for(lock, realTimeout, [this] { return !ready_.empty(); });
}

std::size_t RunLoop::pendingTimerCount() const {
    return timers_.size();
}

std::optional<Duration> RunLoop::delayToNextTimer() const {
    if (timers_.empty())
        return std::nullopt;
    const Duration delay = timers_.begin()->first.first - clock_->now();
    // An overdue timer reports zero rather than a negative delay.
    return delay < Duration::zero() ? Duration::zero() : delay;
}

void RunLoop::reportRunaway(const std::string& what) {
    if (runawayHandler_)
        runawayHandler_(what);
    else
        log("run loop runaway: " + what);
}

std::shared_ptr<Timer> performAfterDelay(Duration delay, RunLoop::Work work) {
    // This is a one-shot timer on the main loop, and Timer::scheduled requires the main thread.
    return Timer::scheduled(delay, Timer::Repeats::No, std::move(work));
}

} // namespace platform
