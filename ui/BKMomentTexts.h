#pragma once

#include "platform/foundation/Date.h"

#include <string>

// A moment of the device's clock written as receipts write the bank's moments, in local time and
// zero-padded: its day in the Persian calendar "1403/05/21" and its time of day "09:40" or, with
// seconds, "09:40:06". The bank's own dates and times are written alike by dateWithSlashes and
// timeWithColons (core/BKReplyFields.h), which these build on.
//
// Every moment is written so, one read back from a damaged row too, with a year of four digits. A
// moment before the Persian calendar's first day reads as that day's first moment ("0001/01/01",
// "00:00:00"); one after the Gregorian year 9999 as that year's last second, the last day these texts
// write ("9378/10/12", "23:59:59" in UTC); one that is no number as 1970-01-01 00:00:00 UTC.
std::string BKPersianDateOf(platform::Date when);
std::string BKTimeOfDayOf(platform::Date when);
std::string BKTimeOfDayWithSecondsOf(platform::Date when);
