/*
 * Checks how the root screen is chosen on return to the foreground: nothing, the passcode, or the
 * mobile-number entry. The choice depends on the time away and on whether a user code exists. Live
 * time away is judged in whole seconds. After a restart, the wall-clock digits of the two moments
 * are subtracted as plain integers.
 */
#include "core/BKForegroundLock.h"

#include <gtest/gtest.h>

namespace foreground_lock_test {
namespace {

using platform::Date;
using platform::DateComponents;

// Builds a date in one fixed month, varying only the day and the time of day.
Date at(int hour, int minute, int second, int day = 1) {
    return platform::dateFromGregorianComponents(DateComponents{2026, 3, day, hour, minute, second});
}

TEST(ForegroundLockTest, WallClockDigits) {
    // The result is the date and time fields run together as one integer, two digits per field
    // after the year.
    EXPECT_EQ(BKWallClockDigits(at(12, 9, 59)), 20260301120959);
    EXPECT_EQ(BKWallClockDigits(at(0, 0, 5, 9)), 20260309000005);
}

TEST(ForegroundLockTest, DecidesTheRootByTheWholeSecondsAway) {
    using enum BKForegroundRoot;
    using platform::seconds;
    struct Case {
        double away;
        bool hasCode;
        BKForegroundRoot expected;
    };
    // Fractions of a second are dropped, so 600.9 counts as 600 and keeps the screens, while 601
    // asks for the passcode. Without a user code, only more than 3600 seconds leads to the mobile
    // number.
    const Case cases[] = {
        {0, true, Nothing},          {4, true, Nothing},
        {590, true, Nothing},        {600.9, true, Nothing},
        {601, true, Passcode},       {3601, true, Passcode},
        {601, false, Nothing},       {3600.9, false, Nothing},
        {3601, false, MobileNumber}, {86400 * 3, false, MobileNumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BKForegroundRootAfterTimeAway(seconds(c.away), c.hasCode), c.expected)
            << c.away << " s, user code " << c.hasCode;
}

TEST(ForegroundLockTest, AfterARestartDecidesTheRootByTheDifferenceOfTheDigits) {
    using enum BKForegroundRoot;
    struct Case {
        const char* what;
        std::optional<Date> background;
        Date foreground;
        bool hasCode;
        BKForegroundRoot expected;
    };
    // The digits are subtracted rather than real seconds: 12:59:50 to 13:00:00 gives 130000 −
    // 125950 = 4050, past the passcode limit after ten seconds. With no background time or a clock
    // set back, the passcode is asked only when a code exists.
    const Case cases[] = {
        {"959 keeps the screens", at(12, 0, 0), at(12, 9, 59), true, Nothing},
        {"1001 locks", at(12, 0, 0), at(12, 10, 1), true, Passcode},
        {"ten seconds across the hour are 4050", at(12, 59, 50), at(13, 0, 0), true, Passcode},
        {"no code, 5000", at(12, 0, 0), at(12, 50, 0), false, Nothing},
        {"no code, 10000", at(12, 0, 0), at(13, 0, 0), false, Nothing},
        {"no code, one hour and one second", at(12, 0, 0), at(13, 0, 1), false, MobileNumber},
        {"no background time, with code", std::nullopt, at(12, 0, 0), true, Passcode},
        {"no background time, no code", std::nullopt, at(12, 0, 0), false, Nothing},
        {"clock set back, with code", at(12, 0, 0), at(11, 59, 0), true, Passcode},
        {"clock set back, no code", at(12, 0, 0), at(9, 0, 0), false, Nothing},
        {"clock set back a day", at(12, 0, 0, 2), at(12, 0, 0, 1), true, Passcode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BKForegroundRootAfterBackground(c.background, c.foreground, c.hasCode), c.expected)
            << c.what;
}

} // namespace
} // namespace foreground_lock_test
