#pragma once

#include "platform/foundation/Date.h"

#include <cstdint>
#include <optional>

// What replaces the window's root when the application returns to the foreground.
enum class BKForegroundRoot {
    Nothing,      // the screens stay as they were
    Passcode,     // the passcode screen, "passcodeView"
    MobileNumber, // the mobile-number screen, "mobileViewController"
};

// The date's local Gregorian fields written one after the other as yyyyMMddHHmmss and read as a
// number: 2026-03-01 12:09:59 is 20260301120959.
std::int64_t BKWallClockDigits(platform::Date date);

// The passcode lock after time in the background. The two dates are compared as their
// yyyyMMddHHmmss numbers, not in seconds: a difference below 1001 keeps the screens; 1001 or more
// brings back the passcode screen when a user code is stored; without a user code, 10001 or more
// brings back the mobile-number screen.
//
// A missing background time, or a foreground time before it (the clock was set back), counts as an
// expired lock: the passcode screen when a user code is stored, nothing otherwise. Setting the
// clock back never skips the lock.
BKForegroundRoot BKForegroundRootAfterBackground(std::optional<platform::Date> enteredBackground,
                                                 platform::Date now, bool hasUserCode);
