#pragma once

#include "platform/foundation/Date.h"
#include "platform/runloop/Clock.h"

#include <cstdint>
#include <optional>

// What replaces the window's root when the application returns to the foreground.
enum class BKForegroundRoot {
    Nothing,      // the screens stay as they were
    Passcode,     // the passcode screen, "passcodeView"
    MobileNumber, // the mobile-number screen, "mobileViewController"
};

// The passcode lock after time in the background: more than ten minutes away brings back the
// passcode screen when a user code is stored; without a user code, more than an hour away brings
// back the mobile-number screen; anything shorter keeps the screens.
//
// The time away as this process measured it on the monotonic clock, so that neither an hour
// boundary nor a clock the user set back or forward changes it. It counts in whole seconds, as the
// stored background time does: 600 s keeps the screens, 601 s locks; 3600 s keeps them without a
// user code, 3601 s returns to the mobile-number screen.
BKForegroundRoot BKForegroundRootAfterTimeAway(platform::Duration away, bool hasUserCode);

// The date's local Gregorian fields written one after the other as yyyyMMddHHmmss and read as a
// number: 2026-03-01 12:09:59 is 20260301120959.
std::int64_t BKWallClockDigits(platform::Date date);

// The same lock when the process was started again while in the background and only the stored
// background time is left. The two dates are compared as their yyyyMMddHHmmss numbers, not in
// seconds: a difference below 1001 keeps the screens; 1001 or more brings back the passcode screen
// when a user code is stored; without a user code, 10001 or more brings back the mobile-number
// screen. Within one hour this is the rule above; across an hour boundary the digits count more than
// the seconds and lock early.
//
// A missing background time, or a foreground time before it (the clock was set back), counts as an
// expired lock: the passcode screen when a user code is stored, nothing otherwise. Setting the
// clock back never skips the lock.
BKForegroundRoot BKForegroundRootAfterBackground(std::optional<platform::Date> enteredBackground,
                                                 platform::Date now, bool hasUserCode);
