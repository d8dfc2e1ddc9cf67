#include "core/BKForegroundLock.h"

std::int64_t BKWallClockDigits(platform::Date date) {
    const auto c = platform::gregorianComponents(date);
    return ((((static_cast<std::int64_t>(c.year) * 100 + c.month) * 100 + c.day) * 100 + c.hour) * 100 +
            c.minute) *
               100 +
           c.second;
}

BKForegroundRoot BKForegroundRootAfterBackground(std::optional<platform::Date> enteredBackground,
                                                 platform::Date now, bool hasUserCode) {
    if (!enteredBackground)
        return hasUserCode ? BKForegroundRoot::Passcode : BKForegroundRoot::Nothing;
    const std::int64_t difference = BKWallClockDigits(now) - BKWallClockDigits(*enteredBackground);
    if (difference < 0)
        return hasUserCode ? BKForegroundRoot::Passcode : BKForegroundRoot::Nothing;
    if (difference < 1001)
        return BKForegroundRoot::Nothing;
    if (hasUserCode)
        return BKForegroundRoot::Passcode;
    return difference >= 10001 ? BKForegroundRoot::MobileNumber : BKForegroundRoot::Nothing;
}
