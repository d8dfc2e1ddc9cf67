#include "ui/VXCalendar.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The Julian day of the start of a civil date is always n + 0.5; a DayNumber holds that n, so the
// half never needs a floating-point type and every step below is exact integer arithmetic. For a
// Julian day jd the steps' floor(jd - 0.5) + 0.5 and floor(jd) + 0.5 both come back to n + 0.5.
using DayNumber = std::int64_t;

constexpr DayNumber kGregorianEpoch = 1721425;    // 1 January of year 1
constexpr DayNumber kPersianEpoch = 1948320;      // 1 Farvardin of year 1
constexpr DayNumber kPersianCycleStart = 2121445; // 1 Farvardin of year 475
constexpr DayNumber kIslamicEpoch = 1948439;      // 1 Muharram of year 1
constexpr std::int64_t kDaysIn400Years = 146097;
constexpr std::int64_t kDaysIn2820Years = 1029983;

// Quotient and remainder rounded toward minus infinity (the steps' floor of a real quotient);
// the divisor is always positive here.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return -floorDiv(-a, b);
}

bool gregorianLeap(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool persianLeap(std::int64_t year) {
    const std::int64_t a = year > 0 ? 474 : 473;
    return ((((year - a) % 2820) + 474 + 38) * 682) % 2816 < 682;
}

bool islamicLeap(std::int64_t year) {
    return (11 * year + 14) % 30 < 11;
}

// The quotients of the Gregorian and Hijri day counts truncate toward zero (C++ integer division);
// those of the Persian count take the floor.
DayNumber gregorianToDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::int64_t y1 = year - 1;
    const std::int64_t adjustment = month <= 2 && month >= 1 ? 0 : (gregorianLeap(year) ? -1 : -2);
    return kGregorianEpoch - 1 + 365 * y1 + y1 / 4 - y1 / 100 + y1 / 400 + (367 * month - 362) / 12 +
           adjustment + day;
}

struct Ymd {
    std::int64_t year, month, day;
};

Ymd dayToGregorian(DayNumber n) {
    const std::int64_t depoch = n - kGregorianEpoch;
    const std::int64_t quadricent = floorDiv(depoch, kDaysIn400Years);
    const std::int64_t dqc = depoch - kDaysIn400Years * quadricent;
    const std::int64_t cent = floorDiv(dqc, 36524);
    const std::int64_t dcent = dqc - 36524 * cent;
    const std::int64_t quad = floorDiv(dcent, 1461);
    const std::int64_t dquad = dcent - 1461 * quad;
    const std::int64_t yindex = floorDiv(dquad, 365);
    std::int64_t year = 400 * quadricent + 100 * cent + 4 * quad + yindex;
    if (cent != 4 && yindex != 4)
        ++year;
    const std::int64_t yearday = n - gregorianToDay(year, 1, 1);
    const std::int64_t leapadj = n < gregorianToDay(year, 3, 1) ? 0 : (gregorianLeap(year) ? 1 : 2);
    const std::int64_t month = floorDiv((yearday + leapadj) * 12 + 373, 367);
    return {year, month, n - gregorianToDay(year, month, 1) + 1};
}

DayNumber persianToDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::int64_t epbase = year >= 0 ? year - 474 : year - 473;
    const std::int64_t cycles = floorDiv(epbase, 2820);
    const std::int64_t epyear = 474 + (epbase - 2820 * cycles);
    const std::int64_t monthdays = month <= 7 ? 31 * (month - 1) : 30 * (month - 1) + 6;
    return kPersianEpoch - 1 + day + monthdays + floorDiv(682 * epyear - 110, 2816) + 365 * (epyear - 1) +
           kDaysIn2820Years * cycles;
}

Ymd dayToPersian(DayNumber n) {
    const std::int64_t depoch = n - kPersianCycleStart;
    const std::int64_t cycle = floorDiv(depoch, kDaysIn2820Years);
    const std::int64_t cyear = depoch - kDaysIn2820Years * cycle;
    std::int64_t ycycle = 2820;
    if (cyear != kDaysIn2820Years - 1) {
        const std::int64_t aux1 = floorDiv(cyear, 366);
        const std::int64_t aux2 = cyear - 366 * aux1;
        ycycle = floorDiv(2134 * aux1 + 2816 * aux2 + 2815, 1028522) + aux1 + 1;
    }
    std::int64_t year = ycycle + 2820 * cycle + 474;
    if (year <= 0)
        --year; // there is no year 0
    const std::int64_t yday = n - persianToDay(year, 1, 1) + 1;
    const std::int64_t month = yday <= 186 ? ceilDiv(yday, 31) : ceilDiv(yday - 6, 30);
    return {year, month, n - persianToDay(year, month, 1) + 1};
}

DayNumber islamicToDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    // ceil(29.5 * (month - 1)) in halves of a day.
    return kIslamicEpoch - 1 + day + ceilDiv(59 * (month - 1), 2) + 354 * (year - 1) + (3 + 11 * year) / 30;
}

Ymd dayToIslamic(DayNumber n) {
    const std::int64_t year = floorDiv(30 * (n - kIslamicEpoch) + 10646, 10631);
    // ceil(days / 29.5) in halves of a day.
    const std::int64_t sinceFirstMonth = n - (29 + islamicToDay(year, 1, 1));
    const std::int64_t month = std::min<std::int64_t>(12, ceilDiv(2 * sinceFirstMonth, 59) + 1);
    return {year, month, n - islamicToDay(year, month, 1) + 1};
}

bool fitsIn32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// Before year 1 of the Gregorian or Hijri calendar the truncating quotients of the day counts no
// longer agree with the floors of the splits, and a split can give month 0 or day 32: such a
// result, like one too large for the record, is not a date and becomes the zero record.
VXDateRecord record(const Ymd& date) {
    const bool isDate = date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
    if (!isDate || !fitsIn32Bits(date.year))
        return VXDateRecord{};
    return VXDateRecord{static_cast<std::int32_t>(date.year), static_cast<std::int32_t>(date.month),
                        static_cast<std::int32_t>(date.day), 0, 0};
}

} // namespace

VXDateRecord VXCalendar::PersianToGregorian(const VXDateRecord& d) {
    return record(dayToGregorian(persianToDay(d.year, d.month, d.day)));
}

VXDateRecord VXCalendar::PersianToIslamic(const VXDateRecord& d) {
    return record(dayToIslamic(persianToDay(d.year, d.month, d.day)));
}

VXDateRecord VXCalendar::GregorianToPersian(const VXDateRecord& d) {
    return record(dayToPersian(gregorianToDay(d.year, d.month, d.day)));
}

VXDateRecord VXCalendar::GregorianToIslamic(const VXDateRecord& d) {
    return record(dayToIslamic(gregorianToDay(d.year, d.month, d.day)));
}

VXDateRecord VXCalendar::IslamicToPersian(const VXDateRecord& d) {
    return record(dayToPersian(islamicToDay(d.year, d.month, d.day)));
}

VXDateRecord VXCalendar::IslamicToGregorian(const VXDateRecord& d) {
    return record(dayToGregorian(islamicToDay(d.year, d.month, d.day)));
}

VXDateRecord VXCalendar::PersianToGregorianWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                  std::int32_t day) {
    return PersianToGregorian(VXDateRecord{year, month, day, 0, 0});
}

VXDateRecord VXCalendar::PersianToIslamicWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                std::int32_t day) {
    return PersianToIslamic(VXDateRecord{year, month, day, 0, 0});
}

VXDateRecord VXCalendar::GregorianToPersianWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                  std::int32_t day) {
    return GregorianToPersian(VXDateRecord{year, month, day, 0, 0});
}

VXDateRecord VXCalendar::GregorianToIslamicWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                  std::int32_t day) {
    return GregorianToIslamic(VXDateRecord{year, month, day, 0, 0});
}

VXDateRecord VXCalendar::IslamicToPersianWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                std::int32_t day) {
    return IslamicToPersian(VXDateRecord{year, month, day, 0, 0});
}

VXDateRecord VXCalendar::IslamicToGregorianWithYearAndMonthAndDay(std::int32_t year, std::int32_t month,
                                                                  std::int32_t day) {
    return IslamicToGregorian(VXDateRecord{year, month, day, 0, 0});
}

bool VXCalendar::isLeap_persian(std::int32_t year) {
    return persianLeap(year);
}

bool VXCalendar::isleap_gregorian(std::int32_t year) {
    return gregorianLeap(year);
}

bool VXCalendar::isleap_islamic(std::int32_t year) {
    return islamicLeap(year);
}
