#include "platform/runloop/Timer.h"

#include "platform/runloop/RunLoop.h"

namespace platform {

Timer::Timer(RunLoop& loop, Duration interval, Repeats repeats, Block block)
    : loop_(&loop), interval_(interval < Duration::zero() ? Duration::zero() : interval), repeats_(repeats),
      block_(std::move(block)) {}

std::shared_ptr<Timer> Timer::scheduled(Duration interval, Repeats repeats, Block block) {
    assertMainThread("Timer");
    RunLoop& loop = RunLoop::main();
    auto timer = std::make_shared<Timer>(loop, interval, repeats, std::move(block));
    timer->due_ = loop.now() + timer->interval_;
    loop.addTimer(timer);
    return timer;
}

std::shared_ptr<Timer> Timer::scheduled(Duration interval, Repeats repeats, std::function<void()> block) {
    return scheduled(interval, repeats, [block = std::move(block)](Timer&) { block(); });
}

void Timer::invalidate() {
    if (!valid_)
        return;
    valid_ = false;
    auto keepAlive = shared_from_this();
    if (loop_)
        loop_->removeTimer(*this);
    // Release the block (and what it captured) unless it is running right now; fire() drops it.
    if (!firing_)
        block_ = nullptr;
}

void Timer::fire() {
    auto keepAlive = shared_from_this();
    if (!valid_)
        return;
    firing_ = true;
    block_(*this);
    firing_ = false;
    if (repeats_ == Repeats::Yes && valid_ && loop_) {
        due_ += interval_;
        // A late real clock skips the firings it missed instead of firing them in a burst.
        if (!loop_->clock().isVirtual() && interval_ > Duration::zero()) {
            const TimePoint now = loop_->now();
            while (due_ <= now)
                due_ += interval_;
        }
        loop_->addTimer(keepAlive);
    } else {
        valid_ = false;
        block_ = nullptr;
    }
}

} // namespace platform
