#include "ui/BKPackedDate.h"

namespace {

std::string twoDigits(std::int32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string packDateYYYYMMDD(const VXDateRecord& date) {
    return std::to_string(date.year) + twoDigits(date.month) + twoDigits(date.day);
}
