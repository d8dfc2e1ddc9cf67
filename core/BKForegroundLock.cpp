/*
 * Decides which screen replaces the root when the application returns to the foreground. The
 * decision uses either a monotonic time away or two stored wall-clock dates. Both paths end in
 * thresholds checked by rootFor, which tests whether the passcode is due first. It shows the
 * mobile-number screen only without a user code and past the longer threshold.
 */
#include "core/BKForegroundLock.h"

#include <chrono>

namespace {

// More than ten minutes and more than one hour, in seconds and as yyyyMMddHHmmss differences
// (10 min 01 s is 1001, 1 h 00 min 01 s is 10001).
constexpr std::int64_t kPasscodeAfterSeconds = 10 * 60 + 1;
constexpr std::int64_t kMobileNumberAfterSeconds = 60 * 60 + 1;
constexpr std::int64_t kPasscodeAfterDigits = 1001;
constexpr std::int64_t kMobileNumberAfterDigits = 10001;

BKForegroundRoot rootFor(bool passcodeDue, bool mobileNumberDue, bool hasUserCode) {
    if (!passcodeDue)
        return BKForegroundRoot::Nothing;
    if (hasUserCode)
        return BKForegroundRoot::Passcode;
    return mobileNumberDue ? BKForegroundRoot::MobileNumber : BKForegroundRoot::Nothing;
}

} // namespace

BKForegroundRoot BKForegroundRootAfterTimeAway(platform::Duration away, bool hasUserCode) {
    // Rounds down, so 600.9 s counts as 600 and keeps the screens.
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(away).count();
    return rootFor(seconds >= kPasscodeAfterSeconds, seconds >= kMobileNumberAfterSeconds, hasUserCode);
}

std::int64_t BKWallClockDigits(platform::Date date) {
    const auto c = platform::gregorianComponents(date);
    // The cast comes before the first multiply, so the fourteen digits are built in 64 bits.
    return ((((static_cast<std::int64_t>(c.year) * 100 + c.month) * 100 + c.day) * 100 + c.hour) * 100 +
            c.minute) *
               100 +
           c.second;
}

BKForegroundRoot BKForegroundRootAfterBackground(std::optional<platform::Date> enteredBackground,
                                                 platform::Date now, bool hasUserCode) {
    if (!enteredBackground)
        return hasUserCode ? BKForegroundRoot::Passcode : BKForegroundRoot::Nothing;
    // Digits, not seconds: going from 12:59:50 to 13:00:00 gives 130000 - 125950 = 4050, which is
    // past 1001 after ten seconds.
    const std::int64_t difference = BKWallClockDigits(now) - BKWallClockDigits(*enteredBackground);
    if (difference < 0)
        return hasUserCode ? BKForegroundRoot::Passcode : BKForegroundRoot::Nothing;
    return rootFor(difference >= kPasscodeAfterDigits, difference >= kMobileNumberAfterDigits, hasUserCode);
}
