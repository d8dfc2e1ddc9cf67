#include "platform/runloop/Clock.h"

namespace platform {

TimePoint RealClock::now() const {
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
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
