#pragma once

#include "platform/foundation/Date.h"

#include <chrono>
#include <memory>

namespace platform {

using Duration = std::chrono::nanoseconds;

// Time since the machine started, counting the time it spent suspended: a customer who closes the lid
// for an hour has been away for an hour. (The standard steady clock stops while the machine sleeps.)
struct SinceBootClock {
    using duration = Duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<SinceBootClock, Duration>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept;
};

using TimePoint = SinceBootClock::time_point;

// Seconds as a Duration, for the platform's habit of counting time in fractional seconds.
constexpr Duration seconds(double s) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s));
}

// The source of time for the run loop. `now` is monotonic and drives timers; `wallNow` is the
// calendar date that the application reads (for example when it stores the time it entered the
// background). The real clock reads the machine; the virtual clock moves only when told.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
    virtual Date wallNow() const = 0;
    virtual bool isVirtual() const = 0;
};

class RealClock final : public Clock {
public:
    TimePoint now() const override;
    Date wallNow() const override;
    bool isVirtual() const override { return false; }
};

// Time that stands still until the run loop advances it. The wall date moves together with it and
// can be set on its own (a user who sets the device's clock back).
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Date wallStart = Date{1'700'000'000});

    TimePoint now() const override { return now_; }
    Date wallNow() const override { return wall_; }
    bool isVirtual() const override { return true; }

    // Moves both clocks forward to `t`; never backwards. Only the run loop calls this.
    void moveTo(TimePoint t);
    void setWallDate(Date date) { wall_ = date; }

private:
    TimePoint now_{};
    Date wall_;
};

} // namespace platform
