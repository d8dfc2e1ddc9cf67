#include "platform/foundation/Date.h"

#include <cmath>
#include <ctime>

namespace platform {

DateComponents gregorianComponents(Date date) {
    const auto seconds = static_cast<std::time_t>(std::floor(date.secondsSince1970));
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
