#pragma once

#include "platform/foundation/Date.h"

#include <string>

// A moment of the device's clock written as receipts write the bank's moments, in local time and
// zero-padded: its day in the Persian calendar "1403/05/21" and its time of day "09:40" or, with
// seconds, "09:40:06". The bank's own dates and times are written alike by dateWithSlashes and
// timeWithColons (core/BKReplyFields.h), which these build on.
std::string BKPersianDateOf(platform::Date when);
std::string BKTimeOfDayOf(platform::Date when);
std::string BKTimeOfDayWithSecondsOf(platform::Date when);
