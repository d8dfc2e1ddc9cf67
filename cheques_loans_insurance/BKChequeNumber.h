#pragma once

#include "core/BKAccountRules.h"

#include <string>
#include <string_view>

// The bank reads a cheque number as ten digits: a shorter one goes with zeros in front, a number of ten
// characters or more as it was typed (the forms refuse more than ten before sending).
inline std::string BKChequeNumberAsSent(std::string_view typed) {
    return padLeftWithZeros(typed, 10);
}
