#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A point in wall-clock time: seconds since 1970-01-01 00:00:00 UTC, with fractions.
// Dates come from the run loop's clock (Clock::wallNow), so tests control them.
struct Date {
    double secondsSince1970 = 0;

    auto operator<=>(const Date&) const = default;
    Date addingSeconds(double seconds) const { return Date{secondsSince1970 + seconds}; }
};

// The fields of a date in the Gregorian calendar, in the process's local time zone.
struct DateComponents {
    int year = 0;
    int month = 0; // 1...12
    int day = 0;   // 1...31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateComponents&) const = default;
};

// Splits a date into its local Gregorian components. Fractions of a second are dropped. A date before
// the year 1 or after the year 9999 (an infinity too) splits as the first or last second of that range,
// and one that is no number as 1970-01-01 00:00:00 UTC.
DateComponents gregorianComponents(Date date);

// The date of the given local Gregorian components. Out-of-range fields roll over as mktime does.
Date dateFromGregorianComponents(const DateComponents& components);

} // namespace platform
