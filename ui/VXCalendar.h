#pragma once

#include "ui/VXDateRecord.h"

#include <cstdint>

// Converts dates between the Gregorian, the Persian (solar, 2820-year cycle) and the Hijri
// (tabular Islamic) calendars, and answers the leap-year question for each. Every conversion counts
// the source date's days from a fixed origin and splits that count in the target calendar.
//
// The converter holds no state, so each operation is a static member: an instance call
// (`calendar.PersianToGregorian(d)`) and a class call (`VXCalendar::PersianToGregorian(d)`) are the
// same function, safe on any thread.
//
// Inputs are not refused. Only year, month and day are read; days and months past the end of their
// month or year roll over into the following ones, and the result always has hour and minutes 0.
// Every 32-bit input is computed exactly in 64 bits. The result is a date (month 1 to 12, day 1 to
// 31) or the zero record: the zero record stands for a year beyond 32 bits and for the splits that
// go wrong before year 1 of the Gregorian or Hijri calendar. Every date from 19 July 622
// (Gregorian; 1 Muharram of Hijri year 1) on converts to each calendar and back exactly, as far as
// the years fit in 32 bits.
class VXCalendar {
public:
    static VXDateRecord PersianToGregorian(const VXDateRecord& date);
    static VXDateRecord PersianToIslamic(const VXDateRecord& date);
    static VXDateRecord GregorianToPersian(const VXDateRecord& date);
    static VXDateRecord GregorianToIslamic(const VXDateRecord& date);
    static VXDateRecord IslamicToPersian(const VXDateRecord& date);
    static VXDateRecord IslamicToGregorian(const VXDateRecord& date);

    static VXDateRecord PersianToGregorianWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                 std::int32_t day);
    static VXDateRecord PersianToIslamicWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                               std::int32_t day);
    static VXDateRecord GregorianToPersianWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                 std::int32_t day);
    static VXDateRecord GregorianToIslamicWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                 std::int32_t day);
    static VXDateRecord IslamicToPersianWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                               std::int32_t day);
    static VXDateRecord IslamicToGregorianWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                 std::int32_t day);

    // A Persian year has 366 days exactly when this is true, from year 474 on; for earlier years
    // the remainder keeps the sign of the year and the answer follows the arithmetic, not the
    // length of the year.
    static bool isLeap_persian(std::int32_t year);
    // Divisible by 4, and not by 100 unless by 400.
    static bool isleap_gregorian(std::int32_t year);
    // The 355-day years of the 30-year cycle.
    static bool isleap_islamic(std::int32_t year);
};
