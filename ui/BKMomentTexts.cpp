#include "ui/BKMomentTexts.h"

#include "core/BKReplyFields.h"
#include "ui/BKPackedDate.h"
#include "ui/VXCalendar.h"

#include <cstdio>

namespace {

// "hhmmss" of the moment's local time.
std::string momentClockDigits(platform::Date when) {
    const auto local = platform::gregorianComponents(when);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d%02d%02d", local.hour % 100, local.minute % 100,
                  local.second % 100);
    return digits;
}

} // namespace

std::string BKPersianDateOf(platform::Date when) {
    const auto local = platform::gregorianComponents(when);
    return dateWithSlashes(packDateYYYYMMDD(VXCalendar::GregorianToPersianWithYearAndMonthAndDay(
                               local.year, local.month, local.day)),
                           0);
}

std::string BKTimeOfDayOf(platform::Date when) {
    return BKTimeOfDayWithSecondsOf(when).substr(0, 5);
}

std::string BKTimeOfDayWithSecondsOf(platform::Date when) {
    return timeWithColons(momentClockDigits(when), 0);
}
