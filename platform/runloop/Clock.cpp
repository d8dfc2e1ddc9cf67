#include "platform/runloop/Clock.h"

#include <atomic>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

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

namespace {

// The kernel names each boot; read once, since it cannot change while the process runs.
std::string bootIdentity() {
    static const std::string identity = [] {
        std::ifstream file("/proc/sys/kernel/random/boot_id");
        std::string line;
        std::getline(file, line);
        return line;
    }();
    return identity;
}

std::string newVirtualStart() {
    static std::atomic<unsigned long> starts{0};
    // Unique across processes too: a note written by one test process is read by another.
    return "virtual-" + std::to_string(::getpid()) + "-" + std::to_string(++starts);
}

} // namespace

DeviceMoment RealClock::deviceNow() const {
    return {bootIdentity(), SinceBootClock::now().time_since_epoch()};
}

VirtualClock::VirtualClock(Date wallStart) : wall_(wallStart), start_(newVirtualStart()) {}

void VirtualClock::restartDevice() {
    start_ = newVirtualStart();
    startedAt_ = now_;
}

void VirtualClock::moveTo(TimePoint t) {
    if (t <= now_)
        return;
    const double delta = std::chrono::duration<double>(t - now_).count();
    now_ = t;
    wall_ = wall_.addingSeconds(delta);
}

} // namespace platform
