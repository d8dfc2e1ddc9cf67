#pragma once

#include "ui/VXDateRecord.h"

#include <string>

// The day of a date record as a request field carries it: the year as a plain decimal number, then
// the month and the day in two digits each ("13980307" for the 7th day of the 3rd month of 1398).
// Hour and minutes are left out. A four-digit year gives eight digits; the values are not checked.
std::string packDateYYYYMMDD(const VXDateRecord& date);
