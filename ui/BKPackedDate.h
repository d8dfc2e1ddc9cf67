#pragma once

#include "ui/VXDateRecord.h"

#include <string>

// The day of a date record as a request field carries it: the year in four digits, then the month and
// the day in two digits each ("13980307" for the 7th day of the 3rd month of 1398; "09990131" for the
// 31st day of the 1st month of 999). Hour and minutes are left out. The values are not checked: a year
// of the years 0 to 9999 with its month and day gives eight digits, and a number outside its width is
// written whole.
std::string packDateYYYYMMDD(const VXDateRecord& date);
