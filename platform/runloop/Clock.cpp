#include "platform/runloop/Clock.h"

#include <ctime>

namespace platform {

SinceBootClock::time_point SinceBootClock::now() noexcept {
    timespec since{};
    clock_gettime(CLOCK_BOOTTIME, &since);
    return time_point(std::chrono::seconds(since.tv_sec) + std::chrono::nanoseconds(since.tv_nsec));
}

TimePoint RealClock::now() const {
    return SinceBootClock::now();
}

Date RealClock::wallNow() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return Date{std::chrono::duration<double>(since).count()};
}

VirtualClock::VirtualClock(Date wallStart) : wall_(wallStart) {}

void VirtualClock::moveTo(TimePoint t) {
    if (t <= now_)
        return;
    const double delta = std::chrono::duration<double>(t - now_).count();
    now_ = t;
    wall_ = wall_.addingSeconds(delta);
}

} // namespace platform
