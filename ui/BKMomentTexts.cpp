#include "ui/BKMomentTexts.h"

#include "core/BKReplyFields.h"
#include "ui/BKPackedDate.h"
#include "ui/VXCalendar.h"

#include <cstdio>

namespace {

// A moment of the device's clock in local time, its day in the Persian calendar.
struct PersianMoment {
    VXDateRecord day;
    platform::DateComponents local;
};

// The local moment of `when` within the Persian calendar: a moment before 1 Farvardin of year 1 is
// the first moment of that day. gregorianComponents holds every moment within the Gregorian years 1
// to 9999, which ends in the Persian year 9378.
PersianMoment persianMomentOf(platform::Date when) {
    const auto local = platform::gregorianComponents(when);
    const VXDateRecord day =
        VXCalendar::GregorianToPersianWithYearAndMonthAndDay(local.year, local.month, local.day);
    // The zero record, the calendar's answer for some days before the Gregorian year 1, is before too.
    if (day.year < 1)
        return {VXDateRecord{1, 1, 1, 0, 0}, platform::DateComponents{}};
    return {day, local};
}

} // namespace

std::string BKPersianDateOf(platform::Date when) {
    return dateWithSlashes(packDateYYYYMMDD(persianMomentOf(when).day), 0);
}

std::string BKTimeOfDayOf(platform::Date when) {
    return BKTimeOfDayWithSecondsOf(when).substr(0, 5);
}

std::string BKTimeOfDayWithSecondsOf(platform::Date when) {
    const auto local = persianMomentOf(when).local;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d%02d%02d", local.hour % 100, local.minute % 100,
                  local.second % 100);
    return timeWithColons(digits, 0);
}
