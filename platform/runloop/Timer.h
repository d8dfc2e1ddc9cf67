#pragma once

#include "platform/runloop/Clock.h"
#include "platform/runloop/MainThread.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class RunLoop;

// A timer on the main run loop, one-shot or repeating. The run loop keeps a scheduled timer (and
// so its block and whatever the block captures) alive until it fires for the last time or is
// invalidated. A repeating timer is rescheduled at its previous due time plus the interval.
// Main thread only.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Block = std::function<void(Timer&)>;
    enum class Repeats { No, Yes };

    // Makes a timer and schedules it on the main run loop, first due after `interval`.
    static std::shared_ptr<Timer> scheduled(Duration interval, Repeats repeats, Block block);
    static std::shared_ptr<Timer> scheduled(Duration interval, Repeats repeats, std::function<void()> block);

    // Stops the timer for good and releases its block. Safe to call from its own block.
    void invalidate();
    bool isValid() const { return valid_; }
    Duration interval() const { return interval_; }
    bool repeats() const { return repeats_ == Repeats::Yes; }
    TimePoint fireDate() const { return due_; }

    Timer(RunLoop& loop, Duration interval, Repeats repeats, Block block);

private:
    friend class RunLoop;
    void fire();

    RunLoop* loop_;
    Duration interval_;
    Repeats repeats_;
    Block block_;
    TimePoint due_{};
    std::uint64_t sequence_ = 0;
    bool valid_ = true;
    bool scheduled_ = false;
    bool firing_ = false;
};

} // namespace platform
