#pragma once

#include <cstdint>

// A calendar date with a time of day. The record does not say which calendar it is in: the
// operation that made it (a VXCalendar conversion) or the date picker's type says that. The
// calendar conversions read and fill only year, month and day; their results have hour and
// minutes 0.
struct VXDateRecord {
    std::int32_t year = 0;
    std::int32_t month = 0; // 1...12
    std::int32_t day = 0;   // 1...31
    std::int32_t hour = 0;
    std::int32_t minutes = 0;

    bool operator==(const VXDateRecord&) const = default;
};
