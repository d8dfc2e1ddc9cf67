#pragma once

#include "platform/foundation/Date.h"

#include <chrono>
#include <memory>
#include <string>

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

// Seconds as a Duration, for the platform's habit of counting time in fractional seconds. A count beyond
// what a Duration holds (about 292 years either way) is held at its end, and one that is no number is
// zero: seconds read back from a file may be anything, and converting them must not overflow.
constexpr Duration seconds(double s) {
    constexpr double kLongest = static_cast<double>(Duration::max().count()) / 1e9 * 0.999;
    if (!(s == s)) // no number
        return Duration::zero();
    if (s >= kLongest)
        return Duration::max();
    if (s <= -kLongest)
        return Duration::min();
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s));
}

// A moment of the device's own time: which start of the device it falls in, and how long after that
// start. Unlike the wall clock, nobody sets it: two moments of the same start are apart by exactly the
// time that passed, suspension included, and a process that ends does not stop it. Across a restart of
// the device the time between is unknown, but never less than the second moment's time since its start.
struct DeviceMoment {
    // What names this start of the device; "" when the device could not say.
    std::string start;
    Duration sinceStart{};

    bool operator==(const DeviceMoment&) const = default;
};

// The source of time for the run loop. `now` is monotonic and drives timers; `wallNow` is the
// calendar date that the application reads (for example when it stores the time it entered the
// background); `deviceNow` is `now` with the start of the device it counts from, for time that must be
// measured across processes. The real clock reads the machine; the virtual clock moves only when told.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
    virtual Date wallNow() const = 0;
    virtual DeviceMoment deviceNow() const = 0;
    virtual bool isVirtual() const = 0;
};

class RealClock final : public Clock {
public:
    TimePoint now() const override;
    Date wallNow() const override;
    // The kernel's identity of this boot, and the time since it.
    DeviceMoment deviceNow() const override;
    bool isVirtual() const override { return false; }
};

// Time that stands still until the run loop advances it. The wall date moves together with it and
// can be set on its own (a user who sets the device's clock back).
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Date wallStart = Date{1'700'000'000});

    TimePoint now() const override { return now_; }
    Date wallNow() const override { return wall_; }
    // A start of its own, distinct from every other virtual clock's, counted from the clock's creation
    // or its last restartDevice().
    DeviceMoment deviceNow() const override { return {start_, now_ - startedAt_}; }
    bool isVirtual() const override { return true; }

    // Moves both clocks forward to `t`; never backwards. Only the run loop calls this.
    void moveTo(TimePoint t);
    void setWallDate(Date date) { wall_ = date; }
    // The device starts again: its time counts from now under a new start (tests of a restart).
    void restartDevice();

private:
    TimePoint now_{};
    Date wall_;
    std::string start_;
    TimePoint startedAt_{};
};

} // namespace platform
