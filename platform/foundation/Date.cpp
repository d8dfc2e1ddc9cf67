#include "platform/foundation/Date.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace platform {

namespace {

// The first and the last second of the years 1 to 9999: dates outside them (a value read back from a
// damaged file, an infinity, a value that is no number) are taken as the nearest of the two, so that
// the conversion to time_t stays defined and the calendar's fields stay in range.
constexpr double kFirstSecondOfYearOne = -62'135'596'800.0;
constexpr double kLastSecondOfYear9999 = 253'402'300'799.0;

} // namespace

DateComponents gregorianComponents(Date date) {
    const double clamped =
        std::isnan(date.secondsSince1970)
            ? 0.0
            : std::clamp(std::floor(date.secondsSince1970), kFirstSecondOfYearOne, kLastSecondOfYear9999);
    const auto seconds = static_cast<std::time_t>(clamped);
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateComponents{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
}

Date dateFromGregorianComponents(const DateComponents& c) {
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    local.tm_isdst = -1;
    return Date{static_cast<double>(std::mktime(&local))};
}

} // namespace platform
