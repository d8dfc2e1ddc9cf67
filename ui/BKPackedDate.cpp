#include "ui/BKPackedDate.h"

#include <cstdio>

std::string packDateYYYYMMDD(const VXDateRecord& date) {
    // Three 32-bit numbers with their signs fit in 3 * 11 characters.
    char digits[40];
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day));
    return digits;
}
